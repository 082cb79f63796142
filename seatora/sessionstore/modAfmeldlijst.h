#pragma once
// Reading an absence-list file (<name>.TLMafm): the board rows and name-label texts that
// went to the club's absence address and came back.

#include <QString>

namespace seatora {

struct Staat;

namespace modAfmeldlijst {

// Reads the sections named in `secties` ("2,4," or "1,2,3,4,5,6,7,") of the file `pad`:
// 2 the board rows into BordTabel, 4 the label texts into LabelTekstTabel, 3 lstB, 5 the
// per-line players of the round, 7 the colour orders (1 and 6 are read and checked).
// On any failure: "Fout bij het lezen van HV-afmeldlijst!" and FoutVlag 1; the board is
// then empty.
void LeesAfmeldlijst(Staat& st, const QString& pad, const QString& secties);

}  // namespace modAfmeldlijst
}  // namespace seatora
