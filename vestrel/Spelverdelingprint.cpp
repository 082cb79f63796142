/*
 * Turns the chosen line and the per-hand choice into one settings record and builds the deal
 * documents from it. BepaalAfdruk comes first; the other functions take its result and leave it
 * unchanged. The deals come from st.SpelverdelingTabel, so that table has to be filled before
 * drawing.
 */
#include "Spelverdelingprint.h"

#include "Staat.h"
#include "modLeesNBBzittingen.h"

#include <algorithm>

namespace spelverdelingprint {

namespace {
// The layout indexes of the deal-sheet renderer.
constexpr int kSvpIndex4x8 = 1, kSvpIndexCompact = 5;
}  // namespace

Afdruk BepaalAfdruk(const Staat& st, int perHandModus, const QString& lijnKeuze) {
    Afdruk a;
    a.LayoutModus = perHandModus == 1 ? 5 : 1;
    a.PerHand = perHandModus == 1 ? 1 : 0;
    // A negative total counts as no boards.
    a.SpellenVanLijn = std::max(0, st.TotaalSpellen);
    tlm::SpelbladInstelling& s = a.instelling;
    s.layout = a.LayoutModus == 5 ? kSvpIndexCompact : kSvpIndex4x8;
    s.kofferbridge = a.LayoutModus == 5;
    s.extraMarge = QStringLiteral("5");   // the first place 17 mm from the top
    s.lijnLetter = lijnKeuze.left(1);
    s.kaartjeInsprong = 1;
    if (a.LayoutModus == 5)
        s.zittingCode = modLeesNBBzittingen::ZittingDatumOpmaak(st.ZittingDatum, QStringLiteral("yyyymmdd")) +
                        lijnKeuze.left(2).trimmed();
    else
        s.datumRegel = modLeesNBBzittingen::ZittingDatumOpmaak(st.ZittingDatum, QStringLiteral("dd mmm yyyy"));
    a.AantalBladen = tlm::AantalBladen(s.layout, a.SpellenVanLijn);
    return a;
}

std::pair<int, int> BladBereik(const Afdruk& a, int pagina) {
    const int per = tlm::SpellenPerBlad(a.instelling.layout);
    const int van = (pagina - 1) * per + 1;
    const int tot = std::min(pagina * per, a.SpellenVanLijn);
    // Past the last board the first number exceeds the second: at 14 a page, 20 boards give 15..20
    // on page 2 and 29..20, so nothing, on page 3.
    return {van, tot};
}

std::unique_ptr<tlm::Document> Voorbeeld(Staat& st, const Afdruk& a) {
    return std::make_unique<tlm::SpelbladDocument>(st.SpelverdelingTabel, a.SpellenVanLijn, a.instelling);
}

// The drawing function holds st by reference and a by copy: st must outlive the document.
std::unique_ptr<tlm::Document> Printdocument(Staat& st, const Afdruk& a) {
    return std::make_unique<tlm::StroomDocument>(tlm::Paginaformaat::A4(), [&st, a](tlm::Tekenvlak& v) {
        tlm::PrintenZK(v, st.SpelverdelingTabel, 1, a.SpellenVanLijn, a.instelling);
    });
}

}  // namespace spelverdelingprint
