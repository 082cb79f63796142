#pragma once
// The board's sizes in millimetres (and the frame in twips, 56.7 to the millimetre): the
// surface as the start-up lays it out, as a resize and a redraw size it, the board scroll
// bar's range and the length of the grid lines.

#include "modVakken.h"

namespace seatora {

struct Staat;

namespace modGeometrie {

constexpr double kTwipsPerMm = afmelding::modVakken::kTwipsPerMm;
constexpr double kScrollBalk = afmelding::modVakken::kScrollBalk;  // width of the board's and the list's scroll bars

// The start-up layout: room for 100 rows (height) and the columns (width).
double StartHoogte(const Staat& st);
double StartBreedte(const Staat& st);
// The board frame's width in twips: the board, its scroll bar, the list and its scroll bar.
double FrameBreedteTwips(const Staat& st);
// After a resize: the rows plus 3 mm; after a redraw: the rows plus 10 mm, never lower
// than the visible part.
double HoogteNaResize(const Staat& st, int rijen);
// The board's height after a resize of the window: the rows plus 3 mm when the table has
// rows, else the height it had; never lower than the visible part (all in millimetres).
double BordHoogteNaResize(const Staat& st, double huidig, double zichtHoogte);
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
using Vak = afmelding::modVakken::Vak;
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
// A button in the window's bottom right corner, 120 twips from both inner edges ("Volgende
// stap" in the seating program, "Einde" in the absence-list editor).
Vak RechtsOnder(double binnenBreedte, double binnenHoogte, double knopBreedte, double knopHoogte);
// The session chooser 120 twips from the inner right edge, its caption 100 twips left of it.
Vak ZittingKeuze(double binnenBreedte, double boven, double breedte, double hoogte);
Vak ZittingKeuzeKop(const Vak& keuze, double breedte, double hoogte);

// The panels right of the board frame, up to 120 twips from the window's right edge, so that
// the captions of their buttons read whole. Their heights (and the widths of the buttons)
// come from what they hold; the places follow from the frame and from one another.
constexpr double kPaneelBreedte = 4600;
struct Paneelmaten {
    double frame2Breedte = 2700, frame2Hoogte = 0;  // "SpelerGroepen"
    double label9Hoogte = 0;                          // "Huidige:" above the line information
    double volgordeHoogte = 0;                        // "Wijzigen" and "Akkoord"
    double frame3Hoogte = 0, frame6Hoogte = 0;        // "Paren ophalen", "Verwerken van de spelers"
    double frame1Breedte = 1300, frame1Hoogte = 0;    // "Lijnen"
    double toelichtingBreedte = 0, knopHoogte = 0, help1Breedte = 0, instellingenBreedte = 0;
    double frame9Hoogte = 0;                          // "Zoek een naam"
    double rusttafelsBreedte = 0;                     // "Rusttafels"; 0 when it is not shown
    double afstand = 100;                             // from the board frame to the panels
    double breedte = kPaneelBreedte;                  // of the panels as wide as the column
};
struct Paneelindeling {
    Vak frame2, label9, lijnInfo, frame3, frame6, frame1, toelichting, help1, instellingen, frame9, rusttafels;
    double volgordeBoven = 0;  // "Wijzigen" and "Akkoord", at the bottom of "SpelerGroepen"
    double onder = 0;          // the lowest bottom of them all
};
Paneelindeling Panelen(const Vensterindeling& v, const Paneelmaten& m);

// The column the panels stand in: from the board frame's right edge to the window's, from the
// member groups' top down to `onder`. When what it holds (down to `inhoudOnder`) is taller,
// it scrolls, and the panels move towards the board and narrow only as far as the scroll
// bar (`balkBreedte`) needs, so that they keep their width wherever they can.
struct Paneelkolom {
    Vak vak;
    bool scrollt = false;
    double afstand = 100, breedte = kPaneelBreedte;  // the panels' place in it, as in Paneelmaten
};
Paneelkolom Kolom(const Vensterindeling& v, double binnenBreedte, double onder, double inhoudOnder, double balkBreedte);

}  // namespace modGeometrie
}  // namespace seatora
