#pragma once
// Dragging players onto the board: the drop rules with their messages, the fixed partner
// that a drop on "+" seats beside the player, the drop back on the available list, the
// selected place of a mouse press and the step of the automatic scrolling while dragging.

#include "BordStaat.h"

#include <QRectF>
#include <QString>

namespace afmelding {
namespace modSlepen {

// The target of a drop at x on a pair row: 2, 3, 4 ("+"), 5, 6; 0 when none (on a limit,
// in the columns "Lijn" and "Regnr").
int DropDoel(const BordStaat& st, double x);
// A label dropped on the board at (x, y) mm. Refused drops show their message and change
// nothing. True when the board changed (the table was rebuilt from the labels).
bool DropOpBord(BordStaat& st, int nummer, double x, double y);
// A label dropped on the list of available players.
void DropOpBeschikbaar(BordStaat& st, int nummer);

// The partner of member `sleutel` in the pair keys ("a-b#c-d#"), read with the key's own
// number of digits; the item where the key stands second wins. 0 when none.
long long PartnerSleutel(const QString& paarSleutels, long long sleutel);
// The label of the fixed partner of label `nummer` (the host reads the player's pair keys); 0 none.
int PartnerLabel(BordStaat& st, int nummer);

// The selected column of a mouse press: 0 left of the board, 1..8, 9 at or right of the
// right end of the last column.
int GeselecteerdeKolom(const BordStaat& st, double x);

// Automatic scrolling (mm): +1 when y lies within 5 mm of the lower edge of the visible
// part and the scroll value is below its maximum, -1 within 3 mm of the upper edge and above
// 0, else 0. Nothing when the whole board is visible.
int ScrollRichting(double y, double waarde, double zichtHoogte, double bordHoogte, double maximum);
// One step of 10 mm; a value beyond 0..maximum is refused and the value stays.
double ScrollStap(double waarde, double maximum, int richting);

// The line commands of the pop-up menu: empty all player places of line `letter`, or fill
// the empty ones with available players in label order.
void VerwijderLijnspelers(BordStaat& st, const QString& letter);
void VulLijnspelers(BordStaat& st, const QString& letter);

// The pointer frame that marks an empty place for seating by double click; 0 and 0 when no
// pointer is shown.
struct Wijzer {
    int regel = 0;
    int kolom = 0;
    bool aan() const { return regel != 0 && kolom != 0; }
};
// Shows the pointer on (row, column) when that place may be marked: a numbered row; column 4
// ("+") when neither player place holds a label; else column 3 (and 5 in a pairs session)
// when the place is free. False when nothing was marked.
bool ToonWijzer(const BordStaat& st, Wijzer& w, int regel, int kolom);
inline void VerbergWijzer(Wijzer& w) { w = Wijzer{}; }
// The frame in board millimetres.
QRectF WijzerVak(const BordStaat& st, const Wijzer& w);
// A double click on available label `nummer`: seats the player at the pointer ("+": with his
// fixed partner beside him) and moves the pointer on. False when nothing happened.
bool DubbelKlik(BordStaat& st, Wijzer& w, int nummer);

// The player information of a right click on a name label.
QString SpelerInfo(const BordStaat& st, int nummer);

}  // namespace modSlepen
}  // namespace afmelding

namespace seatora {
namespace modSlepen = afmelding::modSlepen;
}
