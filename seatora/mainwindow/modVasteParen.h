#pragma once
// Fixed pairs: two members who always play together, kept in a pair file per member group
// (or in one file for all members), made and undone from the board and marked on it.

#include <QString>

namespace seatora {

struct Staat;

namespace modVasteParen {

// The pair file of a member group ("Parenmap/<group>.txt" in the member folder), or
// TLMparen.txt of all members; empty when the group is no plain file name.
QString PaarBestand(const Staat& st, const QString& groep);
// Reads VastePaarBestand into VastePaarSleutels; a missing file holds no fixed pairs.
void HaalPaarkeys(Staat& st);
// Whether the two players of a board row form a fixed pair in the file last read.
bool IsVastPaar(const QString& sleutels, long long k1, long long k2);
// The member keys of the two players of a row; false when the row holds no two players.
bool SpelersVanRegel(const Staat& st, int regel, long long& k1, long long& k2);
// The caption of the pop-up command on a row; empty when the row does not offer it.
QString MenuTekst(const Staat& st, int regel);
// Makes the two players of GekozenRegel a fixed pair, or undoes the pair they form.
// False when nothing was written (refused or the file could not be written).
[[nodiscard]] bool MaakVastPaar(Staat& st);
// Marks the rows whose two players form a fixed pair (VastePaarRegels).
void VasteParenTonen(Staat& st);

}  // namespace modVasteParen
}  // namespace seatora
