#pragma once
// Reading an absence-list file (<name>.TLMafm): the board rows and name-label texts that
// went to the club's absence address and came back.

#include <QString>

namespace seatora {

struct Staat;

namespace modAfmeldlijst {

// Reads the sections named in `secties` ("2,4," or "1,2,3,4,5,6,7,") of the file `pad`:
// 2 the board rows into BordTabel, 4 the label texts into LabelTekstTabel, 3 lstB, 5 the
// per-line players of the round, 6 the member-group table, 7 the colour orders (1 is read
// and checked).
// On any failure: "Fout bij het lezen van HV-afmeldlijst!" with the file and its line,
// FoutVlag 1 and false; the board and the lists stay as they were.
[[nodiscard]] bool LeesAfmeldlijst(Staat& st, const QString& pad, const QString& secties);

// The question to ask before the absence list `pad` is loaded onto the board of the current
// session, when the list's own heading names another session of the club, or its lines hold
// other numbers of pairs than the session's lines: loaded, the session's lines change with it
// at the next step. Empty when neither is so (and when the list does not read: its reader says so).
QString AfwijkendeAfmeldlijst(const Staat& st, const QString& pad);

// The file an absence list of this name is written to: <name>.TLMafm in AfmeldlijstenMap
// (no second extension when the name ends in "TLMafm"). Empty when the name is no plain
// file name.
QString AfmeldlijstPad(const Staat& st, const QString& naam);
// Writes the board, the member groups, the label texts, the per-line players of the round
// and the colour orders as an absence list, atomically (an existing list of that name is
// replaced whole or not at all). In the normal mode the auxiliary columns go out empty.
// On failure: "Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!" and
// false.
[[nodiscard]] bool SchrijfAfmeldlijst(Staat& st, const QString& naam);
// The same, to the file `pad` (empty: fails with the message). In the absence-address mode
// the auxiliary columns and the member-group table go out as they were read.
[[nodiscard]] bool SchrijfAfmeldlijstNaar(Staat& st, const QString& pad);

}  // namespace modAfmeldlijst
}  // namespace seatora
