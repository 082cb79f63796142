#pragma once
// Movement schemas from Schemas.txt: the index of schema headers, the rounds of one
// line's schema, and the choice of a schema per line by its numbers of pairs and rounds.
//
// A schema in the file is a header line (SchemaKop), a title line, a table-number line
// and one line per round ("Ronde 3| 1- 8:C| 2- 7:D"); lines of no schema are passed over.
// SchemaKop by character position: 1-8 the schema number ("00000000"), 9-11 "P" and the
// pairs, 12-14 "R" and the rounds, 15-17 "T" and the tables, 18-20 "G" and the board
// groups (two digits each), 21-22 "##", from 23 the name with "_" for blanks.

#include <QString>

namespace talmoro {
struct Staat;
}

namespace modHaalSchemadata {

// Loads SchemaIndex (0..MaxSchemaNr, the header of schema n at n) from SchemaBestand.
// LeesStatus 1 with a warning when the file cannot be read or a schema number lies
// outside 0..32767; SchemaIndex then keeps its former content when the file could not
// be opened. True when LeesStatus is 0.
[[nodiscard]] bool LeesSchemaIndex(talmoro::Staat& st);

// The schema file that belongs to line `lijn`: the master Schemas.txt in the program
// folder, or the session's own copy for a combination-table line or a session imported
// from a Bridgemate database (never for an individual session). Empty when the session's
// name cannot be part of a path.
QString SchemaBestandVoorLijn(const talmoro::Staat& st, int lijn);

// Loads SchemaRondes for line `lijn` with the rounds of schema `schemaNr`. A number the
// file does not hold leaves SchemaRondes empty with LeesStatus 0. A read error gives
// LeesStatus 1 and a warning; the rounds read before it stay. The end of the file ends the
// round lines of the last schema. True when LeesStatus is 0.
[[nodiscard]] bool LeesSchemaRondes(talmoro::Staat& st, int lijn, int schemaNr);
// The same from the schema file at `pad` (an empty path reads as a missing file).
[[nodiscard]] bool LeesSchemaRondesUit(talmoro::Staat& st, int lijn, int schemaNr, const QString& pad);

// For every line of LijnTabel: finds the lowest-numbered schema in SchemaIndex for the
// line's pairs (column 3) and rounds (column 14), and sets columns 12 (schema number),
// 13 (tables) and 14 (rounds); without a match column 12 becomes "0".
void ZoekSchemaVoorLijn(talmoro::Staat& st);

}  // namespace modHaalSchemadata

namespace modHaalSchemadata {

// Finds the federation program and opens its schema database into SchemaDatabase.
// "Kan geen Datamap vinden!" without a data root, "Schemabestand kan niet geopend worden
// of is niet aanwezig." when it cannot be read; LeesStatus 1 and false in both cases.
[[nodiscard]] bool OpenSchemaDatabase(talmoro::Staat& st);

}  // namespace modHaalSchemadata
