#pragma once
// The absence-list editor's start-up and its settings file. The editor is the seating
// board in absence-address mode; its list folder "Afmeldlijsten" lies beside it.

#include <QStringList>

namespace seatora { struct Staat; }

namespace absentor::modAbsentor {

// The start values of the seating board, the editor's own row height (3.95 mm), its list
// folder (made when missing), the notice settings beside it, and Seatini.ini when present.
void StartInstellingen(seatora::Staat& st);
// The twelve keys the editor writes, in their order.
QStringList EigenRegels(const seatora::Staat& st);
// Rewrites Seatini.ini: each of the editor's keys in place of its line (missing ones added in
// order), every other line (the seating program's STAOPH, CLIENT) kept as it was.
bool SchrijfSeatiniIni(const seatora::Staat& st);

}  // namespace absentor::modAbsentor
