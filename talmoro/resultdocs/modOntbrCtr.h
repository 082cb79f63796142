#pragma once
// The overview of missing contracts beside the entry grid: per line a block with a row per
// round and a box per table, each box divided into one cell per board of the round; green
// when the contract is entered, white when it is still missing, a red cross for the
// sit-out pair.
//
//     tlm::Opnamevlak vlak;                               // or the window's surface
//     const auto m = modOntbrCtr::ToonOntbrekendeContracten(st, lijnen, vlak);
//     modOntbrCtr::ZoekOntbrekendeContracten(st, grid, m, vlak);

#include <QStringList>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}
namespace modLeesCtrTbvWijz {
class CtrWTabelT;
}

namespace modOntbrCtr {

using talmoro::Staat;

inline constexpr double kLinks = 2.0;
inline constexpr double kBoven = 8.0;
inline constexpr double kTafelBreedte = 7.0;
inline constexpr double kRondeHoogte = 1.8;

// What the frame measured: block height H and the size of the surface in mm.
struct Overzichtmaten {
    double H = 10.0;
    double breedte = 4.0;
    double hoogte = 3.0;
};

// Scroll bar range for a surface of `vlak` mm in a frame of `zichtbaar` mm: 0 when it fits.
int ScrollBereik(double vlak, double zichtbaar);

// Sizes the surface and draws the frame of every line of `lijnen` (the overview's line
// list, entries beginning with the letter of a line with pairs, in line table order).
Overzichtmaten ToonOntbrekendeContracten(const Staat& st, const QStringList& lijnen,
                                         tlm::Tekenvlak& vlak);

// Draws the cell of every record of the grid.
void ZoekOntbrekendeContracten(const Staat& st, const modLeesCtrTbvWijz::CtrWTabelT& CtrWTabel,
                               const Overzichtmaten& maten, tlm::Tekenvlak& vlak);

// Draws one cell. OntbrRij: 12 texts at 1..12 (index 0 unused): 1 line, 2 table, 3 round,
// 4 NS, 5 EW, 6 board, 8 level, 12 position of the line in the overview. A cell outside
// its line's tables, rounds or boards is not drawn.
void TekenContractCel(const Staat& st, const QStringList& OntbrRij, const Overzichtmaten& maten,
                      tlm::Tekenvlak& vlak);

}  // namespace modOntbrCtr
