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

// The main window in twips: a fixed width, a least height, and the board frame with what
// stands around it as the start-up places it and a resize keeps it.
constexpr double kVensterBreedte = 15900;
constexpr double kMinVensterHoogte = 9900;
struct Vak {
    double links = 0, boven = 0, breedte = 0, hoogte = 0;
    double rechts() const { return links + breedte; }
    double onder() const { return boven + hoogte; }
};
struct Vensterindeling {
    Vak frame4;        // the board frame: board, its scroll bar, the list and its scroll bar
    Vak koppen;        // the heading strip above the board
    Vak label1;        // "Beschikbare spelers" above the list
    Vak label10;       // "Deze paren gaan naar de zitting." above the player columns
    double bordLinksMm = 0, lijstLinksMm = 0;  // the board's scroll bar and the list, in mm of the frame
    double rechtsLinks = 0, rechtsBreedte = 0;  // the panels to the right of the frame
};
// The window's height after a resize to `hoogte`: never below the least height.
double VensterHoogte(double hoogte);
// The layout for a window whose inner height is `binnenHoogte` twips.
Vensterindeling Indeling(const Staat& st, double binnenHoogte);
// "Print" at the bottom right of the board, "Print naar scherm" just left of it (top-left
// corners in twips, from the button's and the box's widths).
Vak PrintKnop(const Vensterindeling& v, double knopBreedte, double knopHoogte);
Vak PrintNaarSchermVak(const Vak& knop, double vakBreedte, double vakHoogte);

}  // namespace modGeometrie
}  // namespace seatora
