#pragma once
// The contract cell of one board row of a score slip, in letters or with the suit as a card
// sign, and the shortening of a name to the width of a round column. Shared by every score
// slip of the program (pairs, individual, top-integral).
//
//     QString cel = "*z3SAx -1";
//     Contractnotatie::PrintContract(v, x, y, cel, true);   // cel is now "*z3Nx -1"
//     v.tekst(x, y, Contractnotatie::NaamInkorten1(v, naam, 30));

#include <QString>

namespace tlm {
class Tekenvlak;
}

namespace Contractnotatie {

// The name shortened, one character at a time, until its width in the surface's current
// font is below W - 3 (NaamInkorten1) or W - 1 (NaamInkorten2) millimetres.
QString NaamInkorten1(const tlm::Tekenvlak& v, QString naam, double W);
QString NaamInkorten2(const tlm::Tekenvlak& v, QString naam, double W);

// The contract text of one board at (x, y) in the current font. "SA" becomes "N" in the
// text itself; with `symbolen` the first of K, R, H, S (in that order) is drawn as its card
// sign: `punten` on the screen, a point larger and 0.7 mm higher on paper. "NG", "PAS",
// "ArbS" and "Niet gesp" are always letters.
void PrintContract(tlm::Tekenvlak& v, double x, double y, QString& tekst, bool symbolen, double punten = 8);

// A dash-dot line (cut marks) from (x1, y1) to (x2, y2), horizontal or vertical.
void StreepPuntLijn(tlm::Tekenvlak& v, double x1, double y1, double x2, double y2);

}  // namespace Contractnotatie
