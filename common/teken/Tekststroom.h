#pragma once
// A running text down its pages: each line broken at its blanks to the column (BreekRegel),
// a new page when the next line would come below the bottom, going on at the top.
//
//     tlm::Tekstkolom k;
//     k.links = 20;  k.breedte = 170;  k.boven = 15;  k.onder = 282;
//     tlm::TekenRegels(v, tekst.split(u'\n'), k, k.boven);
//
// The lines are drawn in the surface's current font, one line height apart.

#include "Tekenvlak.h"

#include <QStringList>

namespace tlm {

// Where a running text goes.
struct Tekstkolom {
    double links = 0.0;          // the lines' left edge
    double breedte = 0.0;        // a line wider than this goes on on the next line
    double boven = 0.0;          // the first line's top on a new page
    double onder = 0.0;          // no line's bottom comes below this
    bool leegOverslaan = false;  // an empty line takes its room but draws nothing
};

// Draws `regels` in column `k`, the first line's top at `y`; returns the top of the line
// after the last one.
double TekenRegels(Tekenvlak& v, const QStringList& regels, const Tekstkolom& k, double y);

}  // namespace tlm
