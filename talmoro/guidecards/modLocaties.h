#pragma once
// The play locations of a session: Locaties.txt in the folder GBlocaties of the session
// folder. Records 1..50 hold a location's number and its three texts, record 51 the
// table-to-location string ("A0100,A0203,A0300," : line letter, table and location number
// in two digits, "00" for none). Every window that prints locations reads them through
// LoadLocs into the state:
//
//     modLocaties::LoadLocs(st);                                  // st.LocatieTekst, st.TafelLocaties
//     if (modLocaties::HeeftLocaties(st.TafelLocaties)) ...       // tick "Locatie tonen"
//     const QString regel = modLocaties::LocatieRegel(st, u'A', 2);   // "Zaal 2 boven"

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modLocaties {

using talmoro::Staat;

// The session's location folder (session folder + "\" + LocatieMapNaam); empty when the
// active session has no usable folder name.
QString LocatieMap(const Staat& st);
// The session's Locaties.txt (through LocatieMap).
QString LocatieBestand(const Staat& st);

// What a read of Locaties.txt gave.
struct LocatieLezing {
    bool bestaat = false;         // the file could be opened
    int records = 0;              // records 1..50 present in the file
    QList<int> overgeslagen;      // record numbers (1..51) that could not be read
};

// Sets AantalLocaties to 50 and LocatieMap, empties LocatieTekst and TafelLocaties and
// reads the session's file: record k gives the texts of location k. A record that cannot
// be read keeps its row empty, is kept as it stood in LocatieOnleesbaar (so that a write
// does not replace it) and the records after it are still read; a missing file or one
// without record 51 leaves TafelLocaties empty. Shows no message: see OnleesbaarMelding.
[[nodiscard]] LocatieLezing LoadLocs(Staat& st);
// The same read from a given file into LocatieTekst and TafelLocaties.
[[nodiscard]] LocatieLezing LeesLocaties(Staat& st, const QString& pad);

// The warning for the records a read passed over, naming the file and each line as it
// stands; empty when every record could be read.
QString OnleesbaarMelding(const LocatieLezing& lezing, const Staat& st, const QString& pad);

// The 51 records of the file, each without its line end; a record kept in
// LocatieOnleesbaar as it stood.
QStringList LocatieRecords(const Staat& st);
// Writes the session's file whole (atomically), making the folder GBlocaties when missing
// (the session folder must exist). LeesStatus 0, or 1 with false when it cannot be written
// (`fout` then names a letter the file cannot hold).
[[nodiscard]] bool SchrijfLocaties(Staat& st, QString* fout = nullptr);
[[nodiscard]] bool SchrijfLocaties(Staat& st, const QString& pad, QString* fout = nullptr);

// A location text as it can be stored: the file holds texts between double quotes without
// escapes, so a double quote becomes an apostrophe.
QString VeiligeLocatieTekst(const QString& tekst);

// One table of the session in line order: line letter, table number, location ("" none).
struct TafelLocatie {
    QChar lijn;
    int tafel = 0;
    QString locatie;
};
// Every table of the line table (column 13 tables per line), without locations.
std::vector<TafelLocatie> TafelLijst(const Staat& st);
// The table-to-location string of the rows: per row letter, table and location in two
// digits ("00" when empty or 0), and a comma.
QString MaakTafelLocaties(const std::vector<TafelLocatie>& rijen);
// The location number of a table in the string; 0 when the table has none or is absent.
int LocatieNummer(const QString& tafelLocaties, QChar lijn, int tafel);
// True when some table of the string has a location other than "00".
bool HeeftLocaties(const QString& tafelLocaties);
// The three texts of the table's location, each trimmed, joined by two blanks, and the
// whole trimmed ("" when the table has no location).
QString LocatieRegel(const Staat& st, QChar lijn, int tafel);

}  // namespace modLocaties
