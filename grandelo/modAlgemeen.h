#pragma once
// The slam ranking's settings file Slems.ini and its output folder.
#include <QString>
#include <QStringList>

namespace grandelo {
struct Staat;
}

namespace modAlgemeen {

// Line breaks become "#"; trailing empty lines leave one "#".
QString RegelsNaarHekjes(const QString& tekst);
// Every "#" becomes a line break ("\n").
QString HekjesNaarRegels(const QString& tekst);

// The lines of the settings file: the fourteen keys, then one line per ticked session
// (`selectie`: the identifying parts).
QStringList SlemsIniRegels(const grandelo::Staat& st, const QStringList& selectie);
// A line of the saved selection, as the writer replaces the selection whole: a line "ZIT=<part>",
// or one that is not blank, no section's "[", and no key ("WORD=") of this or another version.
bool IsSelectieRegel(const QString& regel);
// The line of a ticked session's part: the part itself, or "ZIT=" and the part where the part
// alone would read as a key or a section (a session without a date, its folder named "A=1").
QString SelectieRegel(const QString& deel);
// Slems.ini as it is written over `bestaand`: the own key lines `eigen` take the place of the
// file's lines of those keys, the selection lines of the file give way to `selectie` (after the
// own keys), and every other key, line and section of the file stays as it is and where it is.
QStringList SlemsIniBestand(const QStringList& bestaand, const QStringList& eigen, const QStringList& selectie);
// Writes Slems.ini in the program folder (SlemsIniBestand over what it holds; a file that holds
// these lines already is not written again); `selectie` the ticked parts, each written as
// SelectieRegel gives it. False after a message when it cannot be written.
[[nodiscard]] bool SchrijfSlemsIni(grandelo::Staat& st, const QStringList& selectie);
// Reads Slems.ini; a missing file or a value that cannot be applied gives the reading
// message, the values read so far stay.
void LeesSlemsIni(grandelo::Staat& st);
void LeesSlemsIniRegels(grandelo::Staat& st, const QStringList& regels);

// The folder "Grandelo" in `map`, made when missing.
QString MaakUitvoerMap(const QString& map);

}  // namespace modAlgemeen
