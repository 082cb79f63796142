#pragma once
// Absence-address mode: the board as the editor of one absence list that came from the
// club. The seating program itself never turns the mode on (its settings keep it off);
// the absence-list editor works in it. The list is chosen through the host's file dialog.

#include <QString>
#include <QStringList>

namespace afmelding {

struct BordStaat;

namespace modClient {

// "Afmeldlijst OPHALEN": asks first when the board has rows, then a list chosen from the
// absence-list folder is read whole, the name labels are made anew from its label texts and
// the board is drawn. False when nothing was read. A cancelled choice changes nothing: the
// board and its labels stay as they were. A list that cannot be read leaves no list open
// (nothing to save), with "Fout bij het lezen van HV-afmeldlijst!".
[[nodiscard]] bool AfmeldlijstOphalen(BordStaat& st);
// "Afmeldlijst BEWAREN": the list written back atomically under its own name, auxiliary
// columns and the member-group table as read included; the report only after success.
// False when nothing was written.
[[nodiscard]] bool MeldAfmeldlijstOpgeslagen(BordStaat& st);
// The board as an absence list (table, label lists, line players, member groups, colour
// orders) written atomically to `pad`; a failure, or no path, is shown. False when nothing
// was written.
[[nodiscard]] bool SchrijfBordNaar(BordStaat& st, const QString& pad);
// Where the editor saves a list of this name: in the list folder, with ".TLMafm" unless
// the name ends in that extension already, in any case. Empty when no plain file name.
QString AfmeldlijstPad(const BordStaat& st, const QString& naam);
// True when the open list names its players by federation number (notices cannot be
// processed into it).
bool LijstMetBondsnummers(const BordStaat& st);
// Closing the board with a list open: "Wijzigingen opslaan?" (Yes saves it), asked only when
// the board differs from the list as it was read or last saved; nothing asked without a list. False when the user cancels, or the
// list could not be saved (the window stays open, with its rows).
[[nodiscard]] bool VraagOpslaanBijSluiten(BordStaat& st);
// A notice's player who comes after all was put back on the board: the right auxiliary
// cell's "afwezig" note of every row with two players placed is emptied.
void AfwezigNotitiesWissen(BordStaat& st);

// The editor's instructions under "Hoe te gebruiken:", a paragraph each.
QStringList HoeTeGebruiken();

}  // namespace modClient
}  // namespace afmelding

namespace seatora {
namespace modClient = afmelding::modClient;
}
