#pragma once
// What the line schema window does to the line table: the row texts, the check of every
// line's schema against its pairs and rounds, the search of the movement list, a schema
// change, a change of boards per round and the MULTI switch of the session's Zitini.txt.

#include <QString>
#include <QStringList>
#include <vector>

namespace seatora {

struct Staat;

namespace modSchemaWijz {

// The schema text of a row: "  8-pa,  7-ro,  Howell_8", "Onbekend" without a schema.
QString RijTekst(const Staat& st, int lijn, int paren);
// Boards per round shown in a row, and the scoring: "B" for Butler imps, else "%".
QString RijSpellen(const Staat& st, int lijn);
QString RijScore(const Staat& st, int lijn);

// Checks every line: a line keeps or takes the lowest-numbered schema of its schema's name
// with its pairs (`paren`, 1-based, as at opening) and rounds (column 14); a line without
// such a schema loses its schema number. The table is written for every line that had a
// schema number. Per line (1-based) whether its schema fits.
std::vector<bool> ToetsLijnSchemas(Staat& st, const std::vector<int>& paren);

// The entries of the search list for these rounds and pairs, in schema-number order:
// "12-Paren, 6-Ronden, <first 20 characters of the name>  nr:<number>".
QStringList ZoekSchemas(const Staat& st, int rondes, int paren);
// The schema number of a search entry (after "nr:"), 0 when there is none.
int NummerVanKeuze(const QString& keuze);
// True when the session may not take this choice for this row: two or more lines, the row's
// text an individual schema and the chosen entry not.
bool MengingGeweigerd(const Staat& st, const QString& rijTekst, const QString& keuze);

// Line `lijn` takes schema `nummer` (columns 5, 12, 13, 14 and 4); the table is written.
void ZetSchema(Staat& st, int lijn, int nummer);
// Line `lijn` plays `spellen` boards per round (columns 6 and 4); the table is written.
void ZetSpellenPerRonde(Staat& st, int lijn, int spellen);
// The number of lines whose sit-out pair (column 15) is not 0.
int LijnenMetStilzit(const Staat& st);
// Stores the MULTI switch and rewrites ZitiniBestand with it (nothing to write without one).
// False when the file could not be written.
[[nodiscard]] bool ZetMultiUit(Staat& st, bool uit);

// What the end button does after its red-row check.
enum class Einde { Programma, ProgrammaNaMelding26, ProgrammaNaTopintegraal, Combitafels };
Einde EindeOpzetten(const Staat& st);

QString Toelichting();

}  // namespace modSchemaWijz
}  // namespace seatora
