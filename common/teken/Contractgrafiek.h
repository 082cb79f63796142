#pragma once
// Pieces of the contract-analysis charts: the thirteen results of a contract (six down to
// six over) with their codes and bar colours, the grid step for a chart height, and one
// stacked bar of a contract.
//
//     const int stap = tlm::GrafiekStap(H);                 // 20, 15, 10, 5 or 2 records
//     const double k = tlm::GrafiekSchaal(hoogste, stap, H); // records per millimetre
//     tlm::TekenContractStaaf(v, x, y0, k, aantallen);      // aantallen[1..13]

#include "Tekenvlak.h"

#include <QColor>
#include <QString>

#include <array>

namespace tlm {

// "-6-5-4-3-2-1 C+1+2+3+4+5+6": result r (1..13) is the two characters from 2r - 1.
extern const QString kResultaatCodes;
// The two characters of result r, the blank of " C" included.
QString ResultaatCode(int r);
// The fill colour of result r: red through yellow for the undertricks, yellow-green for
// made, cyan to sky blue for the overtricks.
QColor ResultaatKleur(int r);

// The grid step for a chart H mm high: 20 up to 50, 15 up to 90, 10 up to 120, 5 up to
// 190, else 2.
int GrafiekStap(double H);
// Records per millimetre: the grid has (hoogste / stap) + 1 steps over the height H.
inline double GrafiekSchaal(int hoogste, int stap, double H) { return (hoogste / stap + 1) * stap / H; }

// One contract's stacked bar centred on x, on the base line y0, k records per mm: a
// segment per result 1..13 with a count (`aantallen[r]`), the made segment wider, each
// segment tall enough labelled with its count and code, and the total above the bar. In
// the surface's current font. With `afstand` (mm to the next bar's centre) the labels keep to
// the room between the bars: a segment gets them only when it is a line high, its count
// smaller where it must and left out where even so it would reach the next bar. Without it a
// segment's count stands right of the bar, or left of it where it would pass `rechts` (the
// graph's right edge).
void TekenContractStaaf(Tekenvlak& v, double x, double y0, double k, const std::array<int, 15>& aantallen,
                        double afstand = 0, double rechts = 1e9);

}  // namespace tlm
