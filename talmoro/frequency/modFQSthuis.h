#pragma once
// Deal diagrams of the main program: the compass box in the middle of a diagram and the
// card letters of a holding (Dutch "AHVB10" or English "AKQJT").
//
//     modFQSthuis::TekenWindroos(v, 95.0, 60.0, 1.0);                 // 10 x 10 mm square
//     v.tekst(x, y, modFQSthuis::VertaalKaartTekens("AH10", true));   // "AKT"

#include <QString>

namespace tlm { class Tekenvlak; }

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

}  // namespace modFQSthuis
