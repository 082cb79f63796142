#pragma once
// The board frame and what stands around it, placed in twips (56.7 to the millimetre) in the
// seating program's and the absence-list editor's main windows alike: the frame with the board
// and the list of available players, the heading strip above the board, the caption
// "Beschikbare spelers", the print button with its hidden check box, and a button in the
// window's bottom right corner.

namespace afmelding::modVakken {

constexpr double kTwipsPerMm = 56.7;
constexpr double kScrollBalk = 5;  // width of the board's and the list's scroll bars, mm

struct Vak {
    double links = 0, boven = 0, breedte = 0, hoogte = 0;
    double rechts() const { return links + breedte; }
    double onder() const { return boven + hoogte; }
};

struct Bordframe {
    Vak frame4;   // board, its scroll bar, the list of available players and its scroll bar
    Vak koppen;   // the heading strip, right above the board
    Vak label1;   // "Beschikbare spelers", right above the list
    double bordLinksMm = 0;   // the board's scroll bar, mm from the frame's left
    double lijstLinksMm = 0;  // the list of available players, mm from the frame's left
};

// The frame for a board `bordBreedteMm` wide (its columns and right margin) and a list
// `lijstBreedteMm` wide (its group strip and names), in a window whose inner height is
// `binnenHoogte` twips: 850 twips from the top, 125 from the left, 100 above the bottom.
Bordframe BordFrame(double bordBreedteMm, double lijstBreedteMm, double binnenHoogte);
// "Print" at the bottom right of the board, 100 twips inside the frame (the board's right
// edge is taken at 56 twips a millimetre, so the button stands a little inside it).
Vak PrintKnop(const Bordframe& v, double knopBreedte, double knopHoogte);
// "Print naar scherm" at the button's top, its right edge 20 twips left of the button.
Vak PrintNaarSchermVak(const Vak& knop, double vakBreedte, double vakHoogte);
// A button 120 twips from the window's inner right and bottom edges.
Vak RechtsOnder(double binnenBreedte, double binnenHoogte, double knopBreedte, double knopHoogte);

}  // namespace afmelding::modVakken
