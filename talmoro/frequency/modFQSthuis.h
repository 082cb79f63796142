#pragma once
// Deal diagrams of the main program: the compass box in the middle of a diagram and the
// card letters of a holding (Dutch "AHVB10" or English "AKQJT").
//
//     modFQSthuis::TekenWindroos(v, 95.0, 60.0, 1.0);                 // 10 x 10 mm square
//     v.tekst(x, y, modFQSthuis::VertaalKaartTekens("AH10", true));   // "AKT"

#include "Tabellen.h"

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

namespace tlm { class Tekenvlak; }
namespace talmoro { struct Staat; }

namespace modFQSthuis {

// The side of the compass square in millimetres at scale 1.
inline constexpr double kWindroosZijde = 10.0;

// The pen of the square's outline in whole pen units: 0.7 x schaal rounded half to even,
// at least 1.
int WindroosPen(double schaal);
// One pen unit on the millimetre surface.
inline constexpr double kWindroosPenMm = 0.1;

// Draws the light-grey compass square with its top-left corner at (x, y) and the seat
// letters N, O, Z and W inside it along its sides, in Arial 8 x schaal and the surface's
// current colour and bold setting. Font and line width are restored afterwards.
void TekenWindroos(tlm::Tekenvlak& doel, double x, double y, double schaal);

// A holding with English card letters: the first "10" becomes "T", every "H" "K", "V" "Q"
// and "B" "J" (exact case).
QString NaarEngelseKaarten(const QString& tekst);

// A holding in the card letters chosen in the frequency-table window: English when
// `engels` ("AKQJT"), else Dutch ("AHVB10").
QString VertaalKaartTekens(const QString& tekst, bool engels);

// --- Home bridge: the points ladder of a board ---

// One distinct club result: NS contract, EW contract, result, NS score, EW score ("+420").
using ThuisUitslag = std::array<QString, 6>;   // fields 1..5

// The points scheme for 1 to 5 results: per position 1..11 the NS points ("" when unused)
// and whether a result stands there. Any other count leaves every position empty.
struct PuntenSchema {
    QString punten[12];
    bool resultaat[12] = {};
};
PuntenSchema KiesPuntenSchema(int aantal);

// The distinct results of board `spel` of line RekenLijn in ScoreTabel, highest NS score
// first (passed-out tables merged into one "PAS" entry; not played, arbitral and, as
// chosen, doubled or redoubled contracts left out).
std::vector<ThuisUitslag> VerzamelUitslagen(const talmoro::Staat& st, int spel, bool dblUitsluiten,
                                            bool redblUitsluiten);
// ThuisPunten: rows 1..11, fields 1..5 the result placed there, 6 NS points, 7 EW points.
talmoro::TekstTabel VerdeelPunten(const std::vector<ThuisUitslag>& uitslagen);

}  // namespace modFQSthuis
