#pragma once
// Small drawings of deal diagrams and result tables shared by the frequency sheets of the
// main program and of the backup reader: a suit sign for a Dutch suit letter, the compass
// square in the middle of a diagram, and a name cut to a width.
//
//     tlm::PrintSymb(v, "H", 20.0, 40.0);          // red heart, left edge 20, raised 1.2
//     tlm::TekenWindroos(v, 95.0, 60.0, 0.8);      // 8 x 8 mm square with N, O, Z, W
//     tlm::PrintSymbSV(v, "S", 15.5, 20.0, 7.0);    // deal prints: 9 pt spade, then Arial 7

#include "Tabel2.h"
#include "Tekenvlak.h"

#include <QString>

namespace tlm {

// The suit of a Dutch suit letter "K", "R", "H" or "S"; false for another text.
bool KleurVanLetter(const QString& letter, Kaartkleur* k);

// One suit symbol with its left edge at x, raised by `verhoging` above y, in the Symbol
// font of `punten`; afterwards the surface is in Arial `naPunten`, black. Returns the
// symbol's right edge (x for a text that is no suit letter).
double PrintSymb(Tekenvlak& v, const QString& letter, double x, double y, double punten = 9.0,
               double verhoging = 1.2, double naPunten = 7.0);

// The name with trailing characters removed until it is narrower than `breedte` mm in the
// surface's current font.
QString NaamInkorten1(const QString& naam, double breedte, const Tekenvlak& v);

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
void TekenWindroos(Tekenvlak& doel, double x, double y, double schaal);

// The compass figure of the deal prints: the same square, under the name those windows use.
inline void TekenNOZWfig(Tekenvlak& doel, double x, double y, double schaal) { TekenWindroos(doel, x, y, schaal); }

// The suit symbol of the deal prints for a text row whose top is at y, in the Symbol font
// two points above the holdings' `basis`: on paper at (x + 0.6, y - 1.1), on the screen
// at (x + 0.5, y - 0.5). Afterwards the surface is in Arial `basis`, black. Returns the
// symbol's right edge.
double PrintSymbSV(Tekenvlak& v, const QString& letter, double x, double y, double basis);

// The deal diagram of a frequency sheet, 41 x 33.3 mm with its top-left corner at (dx, dy),
// from row `spel` of a deal table in the deal-row layout (field 2 dealer and vulnerability,
// 4-7 North, 9-12 East, 14-17 South, 19-22 West). An empty holding becomes "-" in the table;
// a board outside the table gets the frame only. Holdings in Dutch card letters, or English
// with `engels`.
void TekenSpelverdeling(Tekenvlak& v, TekstTabel& tabel, int spel, double dx, double dy, bool engels = false);

// A contract cell of a result table: "3SAX -1" as "3NX -1", with a suit symbol for the suit
// letter when `symbolen`; "PAS" and "ArbS" as text. A lead cell: its first letter as a suit
// symbol. Both in Times New Roman 8.
void PrintContract(Tekenvlak& v, const QString& tekst, double x, double y, bool symbolen);
void PrintUitkomst(Tekenvlak& v, const QString& tekst, double x, double y, bool symbolen);

}  // namespace tlm
