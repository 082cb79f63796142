#pragma once
// Printing the board: the rows of the board table on A4 pages in a fixed millimetre layout,
// with a title line, a heading band, the rows in their line and member-group colours, the
// marks of missing players and partner dummies, the fixed-pair marks and a grid.

#include "BordStaat.h"

#include <memory>

namespace tlm { class Tekenvlak; class Document; }

namespace afmelding {
namespace modPrScherm {

// How the rows fall on the pages: 62 to 95 rows fill one page, otherwise the board's row
// height is kept.
struct BladIndeling {
    double H = 4.23;        // row height of the print
    int regelsPerBlad = 0;
    int bladen = 1;
};
BladIndeling Indeling(int rijen, double regelHoogte);

// Draws page `blad` (from 1) with the table's left edge at `links` and the first row at
// `boven`. Sets FoutGezien as the page's marks say.
void TekenBlad(tlm::Tekenvlak& v, BordStaat& st, const BladIndeling& ind, int blad, double links, double boven);

// The whole print on A4 (left and top margins 20 mm). The document refers to `st`.
std::unique_ptr<tlm::Document> PrintDocument(BordStaat& st);
// The print on the screen: the first page only, 1 mm from the left and 11 mm from the top
// of a picture as wide as the board plus 3 mm.
std::unique_ptr<tlm::Document> SchermDocument(BordStaat& st);

}  // namespace modPrScherm
}  // namespace afmelding

namespace seatora {
namespace modPrScherm = afmelding::modPrScherm;
}
