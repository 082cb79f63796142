/*
 * Scorecard printing runs from scoring to drawing: BereidVoor reads the contracts and scores the
 * boards, BepaalIndeling fixes the number of cards and pages, and MaakDocument returns a document
 * that calls TekenPagina for the page asked for. No position is kept between pages, so TekenPagina
 * counts the boards again from 1 on every call. LeesStatus in the shared Staat tells of contracts
 * that could not be read and of an empty board box.
 */
#include "ThuisTekening.h"

#include "Document.h"
#include "FQSafdrukken.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen_Contracten.h"
#include "modAlgemeen_Spellen.h"
#include "modFQSthuis.h"
#include "Thuisbridge.h"

#include <QDate>

#include <algorithm>

namespace ThuisTekening {

namespace {

// A chosen number stands between its own dashes, as in "-03--12-", so board 3 is sought as "-03-"
// and cannot match digits of two neighbours.
bool ThGekozen(const Opties& o, int b) {
    return o.GekozenSpelnummers.contains(u'-' + tlm::MetNullen(b, 2) + u'-');
}

void ThKaart(tlm::Tekenvlak& v, Staat& st, const Opties& o, int b, double X, double Y) {
    tlm::ThuisKaartOpmaak k = tlm::ThuisKaartIndeling(o.layout3x1, o.spelverdelingen);
    k.engels = o.engels;
    const auto punten = modFQSthuis::VerdeelPunten(
        modFQSthuis::VerzamelUitslagen(st, b, o.dblUitsluiten, o.redblUitsluiten));
    const QString lijn = st.cmbUitvLijn.value(st.UitvLijn - 1).left(2).trimmed();
    tlm::TekenThuisKaart(v, k, X, Y, &st.SpelverdelingTabel, b, punten, StempelDatum(st.ZittingDatum) + lijn);
}

}  // namespace

// The forms are tried in order and the first valid one wins: "5-3-2024" gives "20240305".
QString StempelDatum(const QString& datum) {
    for (const char* vorm : {"d-M-yyyy", "yyyy-M-d", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(datum.trimmed(), QLatin1String(vorm));
        if (d.isValid()) return d.toString(QStringLiteral("yyyyMMdd"));
    }
    return QString();
}

bool BereidVoor(Staat& st, int maxSpelnummer) {
    modAlgemeen::LeesContracten(st);
    if (st.LeesStatus != 0) return false;
    modAlgemeen::BepaalTopLijn(st, st.RekenLijn);
    for (int b = 1; b <= std::min(maxSpelnummer, st.ScoreTabel.bovenSpel()); ++b)
        mod1BerekenMPs::BerekenSpelLijn(st, st.RekenLijn, b);
    return true;
}

Indeling BepaalIndeling(Staat& st, const Opties& o) {
    Indeling ind;
    st.LeesStatus = 0;
    ind.schaal = o.layout3x1 ? 1.0 : 0.8;
    ind.tussen = o.layout3x1 ? 15.0 : 0.0;
    ind.perPagina = o.layout3x1 ? 3 : 4;
    ind.kaartHoogte = o.spelverdelingen ? 7 + ind.tussen + 55 + 12 + 66 : 85.0;
    // A chosen board takes four characters, so "-03--02-" (8) gives 2 cards.
    ind.kaarten = o.alleSpellen ? o.MaxSpelnummer : static_cast<int>(o.GekozenSpelnummers.size() / 4);
    // Rounds up: 24 cards at four a page give 23 / 4 + 1 = 6 pages.
    ind.aantalPaginas = ind.kaarten <= 0 ? 0 : (ind.kaarten - 1) / ind.perPagina + 1;
    if (!o.alleSpellen && o.txtSpelnr.trimmed().isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Geen spelnummer opgegeven!\r\n"));
        st.LeesStatus = 1;
        return ind;
    }
    ind.geldig = true;
    return ind;
}

void KaartOorsprong(const Indeling& ind, bool layout3x1, int p, double* x, double* y) {
    tlm::ThuisKaartOpmaak k = tlm::ThuisKaartIndeling(layout3x1, false);
    k.kaartHoogte = ind.kaartHoogte;
    tlm::ThuisKaartOorsprong(k, p, x, y);
}

void TekenPagina(tlm::Tekenvlak& v, Staat& st, const Opties& o, const Indeling& ind, int pagina) {
    if (!ind.geldig) return;
    int blad = 1, plaats = 0;
    for (int b = 1; b <= o.MaxSpelnummer; ++b) {
        if (!o.alleSpellen && !ThGekozen(o, b)) continue;
        if (++plaats > ind.perPagina) {
            ++blad;
            plaats = 1;
        }
        // Cards come in ascending board order, however they were typed. With four a page, page 2
        // skips cards 1 to 4, draws 5 to 8 and stops at the ninth.
        if (blad > pagina) break;
        if (blad < pagina) continue;
        double x = 0, y = 0;
        KaartOorsprong(ind, o.layout3x1, plaats, &x, &y);
        ThKaart(v, st, o, b, x, y);
    }
}

std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Opties& o, const Indeling& ind) {
    const auto formaat = tlm::Paginaformaat::A4(o.layout3x1 ? tlm::Stand::Liggend : tlm::Stand::Staand);
    // The options and the layout are copied, but st is held by reference and must outlive the
    // document.
    return std::make_unique<tlm::FunctieDocument>(
        ind.aantalPaginas, formaat, [&st, o, ind](tlm::Tekenvlak& v, int pagina) { TekenPagina(v, st, o, ind, pagina); });
}

}  // namespace ThuisTekening
