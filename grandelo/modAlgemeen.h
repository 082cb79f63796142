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
// Writes Slems.ini in the program folder; false after a message when it cannot be written.
[[nodiscard]] bool SchrijfSlemsIni(grandelo::Staat& st, const QStringList& selectie);
// Reads Slems.ini; a missing file or a value that cannot be applied gives the reading
// message, the values read so far stay.
void LeesSlemsIni(grandelo::Staat& st);
void LeesSlemsIniRegels(grandelo::Staat& st, const QStringList& regels);

// The folder "Grandelo" in `map`, made when missing.
QString MaakUitvoerMap(const QString& map);

}  // namespace modAlgemeen
