#pragma once
// A name that fits its column, in every drawing and on every back end: what does not fit
// in the current font is drawn in the narrow face at the same size (Arial -> Arial Narrow)
// or (where the column has room for it) on two lines; a name then gives way in the one order
// of names at that size (first names to initials, the infix short, the surname last), and
// only then is a smaller size tried, down to a floor; what does not fit even so is cut with a
// mark. A pair's name "A - B" that has to be cut is cut per player, each to half the room,
// so both players show. A name drawn smaller than the surface's font keeps that font's size
// on the record (Tekenopdracht::rijPunten), for the check of free room. The measuring is the surface's own, the same on
// the preview, the printer, a PDF and the recording surface, so what fits in a test fits
// on paper.
//
//     v.zetLettertype({"Arial", 10, true});
//     tlm::TekenPassend(v, 35.0, 70.0, y, naam);                 // column from 35, 70 mm wide
//     tlm::Passing twee;
//     twee.regels = 2;                                            // a second line may be used
//     twee.hoogte = 7.4;                                          // within 7.4 mm
//     tlm::TekenPassend(v, kolom + 1, 28.0, top, naam, twee);
//     const auto p = tlm::PasTekst(v, naam, 70.0);               // only the plan, to measure
//     const double eind = 35.0 + tlm::Breedte(v, p);             // the right edge of what was drawn
//     const auto w = tlm::VerdeelBreedte(v, {{paar, {"Arial", 12, true}}, {zitting, {"Arial Narrow", 10}}}, 176);
//                                                                 // the room each of two texts on a line gets
//
// The surface's font is the same after drawing as before.

#include "Namen.h"
#include "Tekenvlak.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tlm {

struct Passing {
    double minPunten = 6.0;   // the smallest size a name is drawn in
    int regels = 1;           // at most this many lines (1 or 2)
    double hoogte = 0.0;      // the height two lines may take; 0: no limit
    bool smal = true;         // try the narrow face of Arial before a smaller size
    QString teken = QStringLiteral("\u2026");   // the mark of a cut
    // The text is one player's name (a pair "A - B" of names is always taken as names): where
    // it does not fit it gives way in the one order of names (Namen.h, NaamVormen) at a size
    // before a smaller size is tried.
    bool naam = false;
    bool kort = false;        // the name as the short lists show it: infix and surname
    // The player or the two players the text names, with the parts the register keeps apart,
    // where the caller has them (else a name's parts are taken from the text): the text is a
    // name, and gives way by these parts.
    std::vector<Naamdelen> spelers;
    // Drawn after the name in the same text ("+"), never cut.
    QString achter;
};

// How a text is drawn in its column.
struct PassendeTekst {
    Lettertype lettertype;    // the font it is drawn in
    QStringList regels;       // one or two lines; empty for an empty text
    double regelHoogte = 0.0; // the distance from one line's top to the next
    bool kleiner = false;     // another face or a smaller size than the current font
    bool ingekort = false;    // cut with the mark
    bool verkort = false;     // a shorter form of a name (initials, a short infix), or cut
};

// The plan for `tekst` in a column `breedte` mm wide, starting from the surface's current
// font (or from `l`). Every line of it is at most `breedte` wide in the font it names.
PassendeTekst PasTekst(const Tekenvlak& v, const QString& tekst, double breedte, const Passing& p = {});
PassendeTekst PasTekst(const Tekenvlak& v, const Lettertype& l, const QString& tekst, double breedte,
                       const Passing& p = {});

// One of the texts that share a band (VerdeelBreedte).
struct Banddeel {
    QString tekst;
    Lettertype lettertype;
    Passing passing = {};
};

// The widths the texts of one band get of `beschikbaar` mm (the gaps between them the caller
// keeps apart): each its own width when they all fit; else a text that needs less than an
// equal share keeps what it needs and the others share the rest; then what a text fitted
// whole in its share leaves (drawn narrower or smaller) goes to those that would still be
// cut; with none cut, what a text whole at its own size leaves goes to those drawn smaller,
// so no text is cut, or shrunk, while another leaves room. An empty text gets 0.
std::vector<double> VerdeelBreedte(const Tekenvlak& v, const std::vector<Banddeel>& delen, double beschikbaar);

// Draws `tekst` in the column from `links`, `breedte` wide, its first line's top at `y`
// (a smaller font is centred on the line the current font would take), aligned in the column
// as `u` says. Returns the plan that was drawn.
PassendeTekst TekenPassend(Tekenvlak& v, double links, double breedte, double y, const QString& tekst,
                           const Passing& p = {}, Uitlijning u = Uitlijning::Links);

// How wide a plan is drawn: its widest line in the font it names; 0 for an empty plan.
double Breedte(const Tekenvlak& v, const PassendeTekst& plan);

}  // namespace tlm
