#pragma once
// The grid of the contract window on the millimetre surface: one row per board a table
// plays in a round, the rounds and tables shaded apart, the line's colour behind the board
// numbers, and the sit-out table crossed out.
//
//     tlm::Opnamevlak vlak;
//     const auto stil = CtrWTekening::ToonCtrW(st, st.CtrWTabel, lijn, rijen, vlak);
//     // stil[j]: row j belongs to the sit-out table (its button is disabled)

#include <QColor>
#include <QString>

#include <array>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}
namespace modLeesCtrTbvWijz {
class CtrWTabelT;
}

namespace CtrWTekening {

inline constexpr double RijHoogte = 4.5;
inline constexpr double KopHoogte = 8.0;
inline constexpr double RasterBreedte = 162.0;
inline constexpr double PPKnoppenTop = 9.0;

// Entries 1..13: left edge of columns 1..13; entry 14: right edge of column 13 (entry 0 unused).
const std::array<double, 15>& KolomGrenzen();
// Colour of line 1..26 (red, blue, yellow, light orange, green, off-white, repeated).
QColor LijnKleur(int lijn);

// Draws the grid of line `lijn` with `aantalRijen` rows. Empties fields 8 to 13 of the
// sit-out rows in the grid. Returns per row 0..bound whether it is a sit-out row. A line
// without pairs draws nothing.
std::vector<bool> ToonCtrW(const talmoro::Staat& st, modLeesCtrTbvWijz::CtrWTabelT& CtrWTabel, int lijn,
                           int aantalRijen, tlm::Tekenvlak& vlak);

// The heading strip over the grid.
void ToonKolomkoppen(tlm::Tekenvlak& vlak);

}  // namespace CtrWTekening
