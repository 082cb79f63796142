#pragma once
// Drawing the board, its column headings and the list of available players on the
// millimetre surface: the window paints through it, tests read what it drew.

#include <QString>

namespace tlm {
class Tekenvlak;
struct Lettertype;
}

namespace seatora {

struct Staat;
struct Naamlabel;

namespace BordTekening {

double BordBreedte(const Staat& st);
// Rows drawn: the table's rows, at least the grid of an empty board.
int GetekendeRegels(const Staat& st);
double BordHoogte(const Staat& st);
double BeschikbaarBreedte(const Staat& st);
double BeschikbaarHoogte(const Staat& st);
// The name a label shows: its caption up to the group marker, trimmed.
QString LabelNaam(const Naamlabel& l);
tlm::Lettertype SpelerLettertype(const Staat& st);

void TekenKolomkoppen(tlm::Tekenvlak& v, const Staat& st);
// The board from the table: line cells, grid, texts, marks of the check and the labels.
// Rows van..tot only (a window paints what it shows); 0, 0 draws every row.
void TekenBord(tlm::Tekenvlak& v, const Staat& st, int van = 0, int tot = 0);
void TekenBeschikbaar(tlm::Tekenvlak& v, const Staat& st);
// One label at (x, y).
void TekenLabel(tlm::Tekenvlak& v, const Staat& st, const Naamlabel& l, double x, double y);

}  // namespace BordTekening
}  // namespace seatora
