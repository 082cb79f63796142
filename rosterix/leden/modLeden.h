#pragma once
// The member register's files: the member file TLMspelers.txt, the group file
// TLMGroepen.txt, the register's settings SpAdm.ini, and the hand-over file Mappen.ini.

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Staat.h"

#include <optional>

namespace rosterix::modLeden {

// Where Mappen.ini lies for a data folder: in the folder itself, or in its parent when
// the folder's path holds "Admin".
QString MappenIniPad(const QString& dataMap);
// Reads the twelve keys of Mappen.ini into the state, through the club reader (tlm::LeesClub):
// a relative folder is taken from the folder of Mappen.ini, and a folder of a club copied or
// moved from elsewhere at its place in this one; the club read is given in `club`. False when
// the file cannot be read.
[[nodiscard]] bool LeesMappenIni(Staat& st, const QString& pad, std::optional<tlm::Club>* club = nullptr);
// Fixes the paths of the three files and the federation export folder.
void ZetPaden(Staat& st);

// Makes the players folder and the member file, and puts "HKEY=100000" into an empty one.
// False when the file cannot be made: said, naming it, and LeesMislukt set (no write).
[[nodiscard]] bool MaakSpelerHoofdbestandAan(Staat& st);
// Replaces the member table by the lines of the file that can be read. A file that cannot be
// opened, or lines that cannot be read, are named in a warning and set LeesMislukt, after
// which no write is allowed. False on a failure.
[[nodiscard]] bool LeesSpelerHoofdbestand(Staat& st);
// Writes the member table atomically; refuses after a failed read. False when nothing was
// written (the user has been told why).
[[nodiscard]] bool SchrijfSpelerHoofdbestand(Staat& st);
// False (after saying why) when the member file was not read whole: no change may then
// be made, since writing it back would lose players.
bool MagSchrijven(Staat& st);
// The member file's lines as they would be written.
QStringList SpelerRegels(const Staat& st);
// The member file as a save writes it: each member the table holds as it was read is its line
// as read (Staat::GelezenRegels), byte for byte (a line with a letter Windows-1252 cannot hold
// in UTF-8, as it stood); every other member as SpelerRegels makes it, in Windows-1252, and a
// letter such a member holds that the file cannot is the file's refusal (`weigering`).
// `kommas` gets each text of such a member whose comma became "_" (the file has no quotes).
tlm::TeSchrijvenBestand SpelerBestand(const Staat& st, QStringList* kommas = nullptr);

// The next member key, raising HoogsteKey; empty (after a message) when the keys the
// other programs can use are exhausted.
std::optional<long> VolgendeKey(Staat& st);

// Makes the group file with the fifty group codes when it is missing or empty; false (said,
// naming the file, LeesMislukt set) when it cannot be written.
[[nodiscard]] bool MaakGroepenBestandAan(Staat& st);
void LeesGroepNamen(Staat& st);
[[nodiscard]] bool SchrijfGroepNamen(Staat& st);

void LeesSpAdmIni(Staat& st);
[[nodiscard]] bool SchrijfSpAdmIni(Staat& st);

// The end of the messages on a member file that cannot be read whole.
inline const QString kAlleenLezen = QStringLiteral(
    "Toevoegen, wijzigen en verwijderen van spelers kan pas weer als het bestand is hersteld en de "
    "speler-administratie opnieuw is gestart.");

}  // namespace rosterix::modLeden
