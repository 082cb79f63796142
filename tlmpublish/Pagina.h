#pragma once
// Drawing the standings display: the measures of a page, the heading strip of a line, the
// rows of its standings, and a picture page. Everything in millimetres times the scale.
#include <QColor>
#include <QString>

class QImage;

namespace tlm {
class Tekenvlak;
}

namespace tlmpublish {

struct Staat;
struct Keuzes;

struct Maten {
    double S = 1.0;      // scale
    double R = 5.5;      // row height
    double M = 10.0;     // width of each colour band
    double c[7] = {};    // column offsets c[1]..c[6] from the column area's left edge
    double W = 146.0;    // width of the column area
    double B = 166.0;    // page width
    double H = 10.5;     // heading height (0 in picture mode)
};

Maten InitMaten(const Keuzes& k, bool sessie = true);

// Colour of line 1..26 (A red, B blue, C yellow, ..., I red again).
QColor LijnKleur(int lijn);

// The heading strip of line `lijn` (B x H mm).
void ToonKop(tlm::Tekenvlak& v, const Staat& st, const Maten& m, int lijn);

// The height of the page of line `lijn`: its result count times the row height; without a
// results file the line that says so.
double PaginaHoogte(const Staat& st, const Maten& m, int lijn);

// The rows of line `lijn` (entry 1 in a top-integral session). Returns the rows drawn.
// Without a results file: "Er zijn nog geen berekende uitslagen voorhanden." and no row.
int ToonRegels(tlm::Tekenvlak& v, Staat& st, const Maten& m, int lijn);

// The height of a picture page of available width `a` (the picture keeps its proportions).
double AfbeeldingHoogte(double a, const QImage& beeld);
// The height of the page of picture `beeld`: the picture's, or the line that says that a
// picture that could not be read was left out.
double AfbeeldingPaginaHoogte(const Maten& m, const QImage& beeld);
// A picture page: the picture at (M + 1, 1), `a` wide, with the colour bands of line A; a
// picture that could not be read (`beeld` empty) is named instead.
void ToonAfbeelding(tlm::Tekenvlak& v, const Maten& m, double a, const QImage& beeld, const QString& naam = {});

}  // namespace tlmpublish
