/*
 * Builds the empty combination table and writes one of its lines as a text file: CTspecsRegels
 * makes the rows, SchrijfCTspecs passes them to the atomic writer.
 */
#include "CTspecsBestand.h"

#include "Bestanden.h"

namespace tlm {

// The constants are highest indices, so bound 26 needs 27 tables.
std::vector<TekstTabel> MaakCTspecsTabel() {
    return std::vector<TekstTabel>(kCTBovenLijn + 1, TekstTabel(kCTBovenRij, kCTBovenVeld));
}

QStringList CTspecsRegels(const std::vector<TekstTabel>& tabel, int lijn) {
    // An empty vector is taken as a fresh table, so that the first bound written is 26 and not -1.
    const std::vector<TekstTabel> leeg = tabel.empty() ? MaakCTspecsTabel() : std::vector<TekstTabel>{};
    const std::vector<TekstTabel>& t = tabel.empty() ? leeg : tabel;
    const int bovenLijn = static_cast<int>(t.size()) - 1;
    const TekstTabel leegeLijn(kCTBovenRij, kCTBovenVeld);
    const TekstTabel& rijen = (lijn >= 0 && lijn <= bovenLijn) ? t[static_cast<size_t>(lijn)] : leegeLijn;
    QStringList regels;
    regels << QString::number(bovenLijn) + u',' + QString::number(rijen.bovenRij()) + u',' +
                  QString::number(rijen.bovenKolom());
    // Row 0 and field 0 are not written; an empty row of 15 fields gives 14 commas.
    for (int r = 1; r <= rijen.bovenRij(); ++r) {
        QStringList velden;
        for (int v = 1; v <= rijen.bovenKolom(); ++v) velden << rijen(r, v);
        regels << velden.join(u',');
    }
    return regels;
}

bool SchrijfCTspecs(const std::vector<TekstTabel>& tabel, int lijn, const QString& pad, QString* fout) {
    return SchrijfRegelsAtomair(pad, CTspecsRegels(tabel, lijn), fout);
}

}  // namespace tlm
