#pragma once
// The board's sizes in millimetres (and the frame in twips, 56.7 to the millimetre): the
// surface as the start-up lays it out, as a resize and a redraw size it, the board scroll
// bar's range and the length of the grid lines.

namespace seatora {

struct Staat;

namespace modGeometrie {

constexpr double kTwipsPerMm = 56.7;
constexpr double kScrollBalk = 5;  // width of the board's and the list's scroll bars

// The start-up layout: room for 100 rows (height) and the columns (width).
double StartHoogte(const Staat& st);
double StartBreedte(const Staat& st);
// The board frame's width in twips: the board, its scroll bar, the list and its scroll bar.
double FrameBreedteTwips(const Staat& st);
// After a resize: the rows plus 3 mm; after a redraw: the rows plus 10 mm, never lower
// than the visible part.
double HoogteNaResize(const Staat& st, int rijen);
double HoogteNaTekenen(const Staat& st, int rijen, double zichtHoogte = 0);
// The board scroll bar's maximum: the hidden part, in whole millimetres (halves to even);
// 0 when the board fits.
int ScrollMaximum(double bordHoogte, double zichtHoogte);
// The vertical grid lines of an empty grid of n rows: n rows high, in whole millimetres.
int RasterLijnLengte(const Staat& st, int rijen);

}  // namespace modGeometrie
}  // namespace seatora
