#include "modCTroutines.h"

#include "Bestanden.h"
#include "CTspecsBestand.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include <QDir>
#include <QFileInfo>

namespace modCTroutines {

namespace {

bool GeldigeLijn(int lijn) { return lijn >= 0 && lijn <= kBovenLijn; }

void ZetIndexenLeeg(Staat& st) {
    st.CombiTafelLijnen = QStringList{QString()};
    st.CTLijnVerwijzing.assign(kBovenLijn + 1, 0);
    st.CTlijnen.clear();
}

// Reads one CTspecs file into line `lijn`; false on the first thing that is wrong.
bool LeesBestand(Staat& st, int lijn, const QString& pad) {
    if (lijn < 1 || lijn > kBovenLijn) return false;
    const auto regels = tlm::LeesRegels(pad);
    if (!regels || regels->size() < 2) return false;  // a header without rows is no CTspecs file

    const QStringList kop = regels->front().split(u',');
    if (kop.size() != 3) return false;
    int grenzen[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        grenzen[i] = kop[i].trimmed().toInt(&ok);
        if (!ok) return false;
    }
    const int velden = grenzen[2];  // only the field count is used
    if (velden > kBovenVeld) return false;

    talmoro::TekstTabel& tabel = st.CTspecsTabel[static_cast<size_t>(lijn)];
    for (int r = 1; r < regels->size(); ++r) {
        if (r > kBovenRij) return false;
        const QStringList delen = (*regels)[r].split(u',');
        if (delen.size() < velden) return false;
        for (int i = 1; i <= velden; ++i) tabel(r, i) = delen[i - 1];
        if (r == 1) {
            const QString nz = tabel(1, 3), ow = tabel(1, 4);
            if (nz.isEmpty() || ow.isEmpty()) return false;
            const int lijnNZ = nz.front().unicode() - 64, lijnOW = ow.front().unicode() - 64;
            if (!GeldigeLijn(lijnNZ) || !GeldigeLijn(lijnOW)) return false;
            // The first and last board of the table size the score table: numbers only,
            // within the boards a line can have.
            for (int v : {9, 10}) {
                const QString b = tabel(1, v).trimmed();
                bool getal = false;
                const int nr = b.toInt(&getal);
                if (!b.isEmpty() && (!getal || nr < 0 || nr > kBovenSpel)) return false;
            }
            if (st.CombiTafelLijnen.size() <= kBovenLijn) st.CombiTafelLijnen.resize(kBovenLijn + 1);
            if (st.CTLijnVerwijzing.size() <= kBovenLijn) st.CTLijnVerwijzing.resize(kBovenLijn + 1, 0);
            st.CombiTafelLijnen[lijn] = nz + ow;
            st.CTLijnVerwijzing[static_cast<size_t>(lijnNZ)] = lijn;
            st.CTLijnVerwijzing[static_cast<size_t>(lijnOW)] = lijn;
        }
    }
    return true;
}

}  // namespace

void MaakCTspecsTabel(Staat& st) { st.CTspecsTabel = tlm::MaakCTspecsTabel(); }

QString CTspecsWaarde(const Staat& st, int lijn, int rij, int veld) {
    if (lijn < 0 || lijn >= static_cast<int>(st.CTspecsTabel.size())) return QString();
    return st.CTspecsTabel[static_cast<size_t>(lijn)].waarde(rij, veld);
}

bool SchrijfCTspecs(Staat& st, int lijn, const QString& pad, QString* fout) {
    st.LeesStatus = 0;
    if (st.CTspecsTabel.empty()) MaakCTspecsTabel(st);
    return tlm::SchrijfCTspecs(st.CTspecsTabel, lijn, pad, fout);
}

void ZoekCTspecsBestanden(Staat& st, const QString& map) {
    ZetIndexenLeeg(st);
    const QDir dir(tlm::ZoekPad(map));
    if (!dir.exists()) return;
    QStringList namen;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files, QDir::Name)) {
        const QString naam = fi.fileName();
        if (naam.startsWith(QStringLiteral("CTspecs-"), Qt::CaseInsensitive) &&
            naam.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            namen << naam;
    }
    if (namen.isEmpty()) return;
    st.CombiTafelLijnen = QStringList(kBovenLijn + 1);
    st.CTLijnVerwijzing.assign(kBovenLijn + 1, 0);
    for (const QString& naam : namen) st.CTlijnen += naam.mid(naam.indexOf(u'-') + 1, 1);
}

QString CTspecsPad(const Staat& st, QChar letter) {
    const QString map = modAlgemeen::ZittingMap(st);
    if (map.isEmpty()) return QString();  // no session folder to look in
    return tlm::PadIn(map, QStringLiteral("CTspecs-") + letter + QStringLiteral(".txt"));
}

void LeesCTspecs(Staat& st) {
    st.LeesStatus = 0;
    MaakCTspecsTabel(st);
    for (const QChar letter : st.CTlijnen) {
        const int lijn = letter.unicode() - 64;
        if (!LeesBestand(st, lijn, CTspecsPad(st, letter))) {
            st.LeesStatus = 1;
            st.meldingen().waarschuwing(QStringLiteral("Geen CTspecs-bestand aanwezig."));
            return;
        }
    }
}

}  // namespace modCTroutines
