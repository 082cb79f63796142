/*
 * Keeps the combination-table specifications in the program state: it finds the session's files,
 * loads them into a table per line and fills two indexes from the first row of each.
 * ZoekCTspecsBestanden comes first, because it resets the indexes and gathers the letters in
 * st.CTlijnen that LeesCTspecs then walks through. Each file is checked as it is read, and the
 * first failure ends the loading with st.LeesStatus 1 and one warning. Writing goes the other way,
 * from the same table to a given path.
 */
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

// 0..26 are the valid positions in CTLijnVerwijzing, so a letter that passes can be used as an
// index.
bool GeldigeLijn(int lijn) { return lijn >= 0 && lijn <= kBovenLijn; }

void ZetIndexenLeeg(Staat& st) {
    st.CombiTafelLijnen = QStringList{QString()};
    st.CTLijnVerwijzing.assign(kBovenLijn + 1, 0);
    st.CTlijnen.clear();
}

// Reads one CTspecs file into line `lijn`; false on the first thing that is wrong, with
// `reden` naming the line of the file and why.
bool LeesBestand(Staat& st, int lijn, const QString& pad, QString& reden) {
    const auto fout = [&](int regel, const QString& waarom) {
        reden = QStringLiteral("regel ") + QString::number(regel) + QStringLiteral(": ") + waarom;
        return false;
    };
    // The line range is tested before the file is touched; it also guards the indexing of
    // st.CTspecsTabel further down.
    auto regels = lijn < 1 || lijn > kBovenLijn ? std::nullopt : tlm::LeesRegels(pad);
    if (!regels) {
        reden = QStringLiteral("het bestand kan niet worden gelezen");
        return false;
    }
    // Blank lines after the last row are no rows (an empty row is its commas).
    while (regels->size() > 1 && regels->last().trimmed().isEmpty()) regels->removeLast();
    if (regels->size() < 2) return fout(2, QStringLiteral("er staat geen rij onder de kop"));

    const QStringList kop = regels->front().split(u',');
    if (kop.size() != 3) return fout(1, QStringLiteral("de kop is geen drie getallen"));
    int grenzen[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        grenzen[i] = kop[i].trimmed().toInt(&ok);
        if (!ok) return fout(1, QStringLiteral("de kop is geen drie getallen"));
    }
    // Bounded above by kBovenVeld because it drives the field loop over the table's columns.
    const int velden = grenzen[2];  // the field count of every row
    if (velden > kBovenVeld) return fout(1, QStringLiteral("meer dan ") + QString::number(kBovenVeld) + QStringLiteral(" velden"));
    // Every row the first line announces (the writer writes them all, empty ones too): a
    // file cut short lacks the rows after the cut.
    const int rijen = static_cast<int>(regels->size()) - 1;
    if (grenzen[1] >= 1 && grenzen[1] <= kBovenRij && rijen < grenzen[1])
        return fout(rijen + 2, QStringLiteral("het bestand eindigt na %1 van de %2 rijen").arg(rijen).arg(grenzen[1]));

    // Rows go straight into the state, so a failure further on leaves the rows before it, and the
    // index entries from row 1, in place.
    talmoro::TekstTabel& tabel = st.CTspecsTabel[static_cast<size_t>(lijn)];
    for (int r = 1; r < regels->size(); ++r) {
        if (r > kBovenRij) return fout(r + 1, QStringLiteral("meer dan ") + QString::number(kBovenRij) + QStringLiteral(" rijen"));
        const QStringList delen = (*regels)[r].split(u',');
        // Too few fields is an error; extra ones are ignored.
        if (delen.size() < velden)
            return fout(r + 1, QString::number(delen.size()) + QStringLiteral(" velden in plaats van ") + QString::number(velden));
        for (int i = 1; i <= velden; ++i) tabel(r, i) = delen[i - 1];
        if (r == 1) {
            const QString nz = tabel(1, 3), ow = tabel(1, 4);
            if (nz.isEmpty() || ow.isEmpty()) return fout(2, QStringLiteral("de lijnen van de combitafel ontbreken"));
            // 'A' is 65 in Unicode, so A..Z become 1..26.
            const int lijnNZ = nz.front().unicode() - 64, lijnOW = ow.front().unicode() - 64;
            if (!GeldigeLijn(lijnNZ) || !GeldigeLijn(lijnOW)) return fout(2, QStringLiteral("geen geldige lijnletter"));
            // The first and last board of the table size the score table: numbers only,
            // within the boards a line can have.
            for (int v : {9, 10}) {
                const QString b = tabel(1, v).trimmed();
                bool getal = false;
                const int nr = b.toInt(&getal);
                // An empty board field is accepted; otherwise only 0..99 passes.
                if (!b.isEmpty() && (!getal || nr < 0 || nr > kBovenSpel))
                    return fout(2, QStringLiteral("spel '") + b + QStringLiteral("' is geen spelnummer"));
            }
            // After ZetIndexenLeeg alone the list has one element, too short for the assignments
            // below.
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
    // Also covers a table not made yet, whose size is 0.
    if (lijn < 0 || lijn >= static_cast<int>(st.CTspecsTabel.size())) return QString();
    return st.CTspecsTabel[static_cast<size_t>(lijn)].waarde(rij, veld);
}

bool SchrijfCTspecs(Staat& st, int lijn, const QString& pad, QString* fout) {
    st.LeesStatus = 0;
    // Only an absent table is made, so values already loaded or filled in are what gets written.
    if (st.CTspecsTabel.empty()) MaakCTspecsTabel(st);
    return tlm::SchrijfCTspecs(st.CTspecsTabel, lijn, pad, fout);
}

void ZoekCTspecsBestanden(Staat& st, const QString& map) {
    ZetIndexenLeeg(st);
    const QDir dir(tlm::ZoekPad(map));
    if (!dir.exists()) return;
    QStringList namen;
    for (const QString& naam : tlm::MapInhoud(dir.path(), {}, QDir::Files, QDir::Name)) {
        if (naam.startsWith(QStringLiteral("CTspecs-"), Qt::CaseInsensitive) &&
            naam.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            namen << naam;
    }
    // Without matching files the indexes keep their short reset form.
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
    // A fresh table each time, so no values of an earlier session remain under lines that have no
    // file now.
    MaakCTspecsTabel(st);
    for (const QChar letter : st.CTlijnen) {
        const int lijn = letter.unicode() - 64;
        const QString pad = CTspecsPad(st, letter);
        QString reden;
        if (!LeesBestand(st, lijn, pad, reden)) {
            st.LeesStatus = 1;
            // A file that is there but does not read whole is named, with the line.
            st.meldingen().waarschuwing(
                !pad.isEmpty() && tlm::BestaatBestand(pad)
                    ? QStringLiteral("Geen CTspecs-bestand aanwezig.\r\n'") + QDir::toNativeSeparators(pad) + QStringLiteral("', ") +
                          reden + u'.'
                    : QStringLiteral("Geen CTspecs-bestand aanwezig."));
            return;
        }
    }
}

}  // namespace modCTroutines
