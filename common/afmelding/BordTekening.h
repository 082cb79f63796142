#pragma once
// Drawing the board, its column headings and the list of available players on the
// millimetre surface, from the shared board state: the window paints through it, tests read
// what it drew.

#include <QString>

namespace tlm {
class Tekenvlak;
struct Lettertype;
}

namespace afmelding {

struct BordStaat;
struct Naamlabel;

namespace BordTekening {

double BordBreedte(const BordStaat& st);
// Rows drawn: the table's rows, at least the grid of an empty board.
int GetekendeRegels(const BordStaat& st);
double BordHoogte(const BordStaat& st);
double BeschikbaarBreedte(const BordStaat& st);
double BeschikbaarHoogte(const BordStaat& st);
// The name a label shows: its caption up to the group marker, trimmed.
QString LabelNaam(const Naamlabel& l);
tlm::Lettertype SpelerLettertype(const BordStaat& st);

// The editor's aids in the field of available players: the initial printed beside label n
// (the letter after "#a$" of its help-list item, only where it differs from the previous
// label's), and the line of the recent round that label's player played in (the first line
// whose players hold "-id-"; 0 when none).
QString BeginLetter(const BordStaat& st, int n);
int LijnVanLabel(const BordStaat& st, const Naamlabel& l);

void TekenKolomkoppen(tlm::Tekenvlak& v, const BordStaat& st);
// The board from the table: line cells, grid, texts, marks of the check and the labels.
// Rows van..tot only (a window paints what it shows); 0, 0 draws every row.
void TekenBord(tlm::Tekenvlak& v, const BordStaat& st, int van = 0, int tot = 0);
void TekenBeschikbaar(tlm::Tekenvlak& v, const BordStaat& st);
// One label at (x, y).
void TekenLabel(tlm::Tekenvlak& v, const BordStaat& st, const Naamlabel& l, double x, double y);

}  // namespace BordTekening
}  // namespace afmelding

namespace seatora {
namespace BordTekening = afmelding::BordTekening;
}
