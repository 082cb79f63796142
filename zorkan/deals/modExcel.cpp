#include "modExcel.h"

#include "Getallen.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Staat.h"

#include <algorithm>

namespace modExcel {
namespace {

const QString kExcelCrLf = QStringLiteral("\r\n");
constexpr int kExcelEersteRij = 3;   // row of board 1
constexpr int kExcelKolommen = 22;   // deal-table columns 1..22 from sheet columns B..W

// The six cells that tell a sheet of the layout: B3 is 1, C3 "N / NIEM" in any case, and
// the seat letters of board 1.
bool ExcelIndelingKlopt(const zorkan::Werkboek& w) {
    return tlm::Val(w.cel(3, 2)) == 1 && w.cel(3, 3).toUpper() == u"N / NIEM" && w.cel(3, 4) == u"N" &&
           w.cel(3, 9) == u"O" && w.cel(3, 14) == u"Z" && w.cel(3, 19) == u"W";
}

bool ExcelNoordLeeg(const zorkan::Werkboek& w, int rij) {
    for (int k = 5; k <= 8; ++k)
        if (!w.cel(rij, k).isEmpty()) return false;
    return true;
}

}  // namespace

void OpenExcel(zorkan::Staat& st, const QString& pad, const zorkan::WerkboekOpener& open) {
    st.FoutStatus = 0;
    const std::unique_ptr<zorkan::Werkboek> w = open(pad);
    if (!w) {
        st.meldingen.waarschuwing(kExcelCrLf + QStringLiteral("Er is een fout opgetreden tijdens het openen van het Excel-bestand") +
                                  kExcelCrLf);
        st.FoutStatus = 1;
        return;
    }
    st.ExcelBladen = QStringList{QString()} + w->bladen();  // index 0 not used
}

void LeesExcelBlad(zorkan::Staat& st, const QString& pad, const QString& blad, const zorkan::WerkboekOpener& open) {
    st.FoutStatus = 0;
    const std::unique_ptr<zorkan::Werkboek> w = open(pad);
    if (!w || !w->kiesBlad(blad)) {  // the deal choice clears itself, without a message
        st.FoutStatus = 1;
        return;
    }
    tlm::SpelTabel& t = st.Spellen;
    t.begin();
    if (!ExcelIndelingKlopt(*w)) {
        st.meldingen.waarschuwing(kExcelCrLf + QStringLiteral("De indeling van het gekozen blad '") + blad +
                                  QStringLiteral("' bevat geen geschikte kaartverdeling!") + kExcelCrLf);
        st.FoutStatus = 1;
        return;
    }
    for (int j = 1; j <= tlm::SpelTabel::AantalSpellen; ++j) {
        const int rij = j + kExcelEersteRij - 1;
        if (ExcelNoordLeeg(*w, rij)) continue;
        // the range follows the rows read, so a row passed over between two boards shows as
        // an empty board instead of cutting the last ones off
        t.laag = std::min(t.laag, j);
        t.hoog = std::max(t.hoog, j);
        for (int k = 1; k <= kExcelKolommen; ++k) {
            QString tekst = w->cel(rij, k + 1);
            t.tabel(j, k) = tlm::VertaalKaartenNL(tekst);
        }
    }
    bool noordLeeg = true;
    for (int k = 4; k <= 7; ++k)
        if (!t.tabel.waarde(1, k).isEmpty()) noordLeeg = false;
    if (noordLeeg) {
        st.meldingen.waarschuwing(QStringLiteral("Bij spel 1 is de noordhand leeg!") + kExcelCrLf + kExcelCrLf +
                                  QStringLiteral("Er wordt afgebroken!"));
        st.FoutStatus = 1;
        t.wis();
    }
}

}  // namespace modExcel
