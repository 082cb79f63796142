#pragma once
// A club evening in bulk for the result benchmark and the result comparison test: `lijnen`
// lines of `paren` pairs, every pair plays every board of its line (tables 1..paren/2,
// board groups of 4 boards), random contracts from a fixed seed, written to
// Zittingen/Bench/HandCtr.txt of the test's program folder.

#include "Bestanden.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <random>
#include <stdexcept>

namespace grotezitting {

// `gevarieerd` mixes in what a real evening also holds: passed boards, arbitral scores,
// redoubles, contrazit records, declarers in lower case, a record that cannot be read, and
// texts outside ASCII in pair names and leads. Without it the records are the plain ones
// the benchmark has always timed.
inline void MaakZitting(talmoro::TestStaat& ts, int lijnen, int paren, int spellen, unsigned zaad,
                        bool gevarieerd = false) {
    talmoro::Staat& st = ts.st;
    st.ZittingenMap = ts.pad("Zittingen");
    st.ActieveZitting = "Bench";
    const QString map = st.ZittingenMap + "/Bench";
    if (!tlm::MaakMap(map)) throw std::runtime_error("de map van de zitting kan niet worden gemaakt");
    st.ContractenBestand = map + "/HandCtr.txt";
    st.LijnTabel.maak(lijnen, 15);
    st.PaarTabel.maak(lijnen, paren);
    st.cmbUitvLijn.clear();
    st.cmbDummy.clear();
    const int perRonde = 4;
    for (int l = 1; l <= lijnen; ++l) {
        const QString letter(QChar(static_cast<char16_t>(64 + l)));
        st.LijnTabel(l, 2) = letter;
        st.LijnTabel(l, 3) = QString::number(paren);
        st.LijnTabel(l, 4) = QString::number(spellen);
        st.LijnTabel(l, 5) = QString::number(spellen / perRonde);
        st.LijnTabel(l, 6) = QString::number(perRonde);
        st.LijnTabel(l, 14) = QString::number(spellen / perRonde);
        st.LijnTabel(l, 15) = "0";
        st.cmbUitvLijn << letter;
        st.cmbDummy << letter;
        for (int p = 1; p <= paren; ++p)
            st.PaarTabel(l, p) = QString::number(l * 1000 + 2 * p) + " - " + QString::number(l * 1000 + 2 * p + 1);
        if (gevarieerd) st.PaarTabel(l, 1) = QString::fromUtf8("Müller \u2013 Ørsted");
    }
    st.UitvLijn = 1;

    std::mt19937 rnd(zaad);
    const char* kleuren[5] = {"K", "R", "H", "S", "SA"};
    const char* leiders[4] = {"N", "O", "Z", "W"};
    QStringList regels;
    regels.reserve(lijnen * spellen * paren / 2);
    int sleutel = 1;
    for (int l = 1; l <= lijnen; ++l)
        for (int s = 1; s <= spellen; ++s) {
            const int niveau = 1 + static_cast<int>(rnd() % 7);
            const int kleur = static_cast<int>(rnd() % 5);
            for (int t = 1; t <= paren / 2; ++t) {
                const int verschil = std::min(static_cast<int>(rnd() % 5) - 2, 6 - niveau);
                const QString res = verschil == 0 ? QString("C") : (verschil > 0 ? "+" : "") + QString::number(verschil);
                const bool ng = rnd() % 200 == 0;
                QString velden[13] = {QString::number(sleutel++), QString::number(l), QString::number(t),
                                      QString::number((s - 1) / perRonde + 1), QString::number(2 * t - 1),
                                      QString::number(2 * t), QString::number(s), leiders[rnd() % 4],
                                      ng ? QString("NG") : QString::number(niveau), kleuren[kleur],
                                      rnd() % 10 == 0 ? "x" : "", res, "H5"};
                if (gevarieerd) {
                    const int k = sleutel - 1;
                    if (k % 97 == 0) velden[8] = "PAS";
                    if (k % 101 == 0) velden[8] = "ARBS", velden[9] = k % 2 ? "60-40" : "xx50-x50";
                    if (k % 89 == 0 && velden[8] != "NG") velden[10] = "xx";
                    if (k % 53 == 0) velden[7] = velden[7].toLower();
                    if (k % 211 == 0) velden[0] += "_CONTRAZIT";
                    if (k % 71 == 0) velden[12] = QString::fromUtf8("\u20ac3");
                    if (k == 500) velden[8] = "8";  // no such level: refused, and told once
                }
                tlm::WriteRegel w;
                for (const QString& v : velden) w.tekst(v);
                regels << w.regel();
            }
        }
    if (!tlm::SchrijfRegelsAtomair(st.ContractenBestand, regels))
        throw std::runtime_error("the test's file " + st.ContractenBestand.toStdString() + " could not be written");
}

}  // namespace grotezitting
