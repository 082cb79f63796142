#pragma once
// The movement list of the seating program: the header of every schema of the main data
// folder's Schemas.txt, the text of one schema for display, the pairs that sit at one
// table in every round (fixed-table pairs) and the shortening of name particles.

#include <QString>

namespace seatora {

struct Staat;

namespace modSchemas {

// Fills SchemaLijst from DataMap\Schemas.txt. Without a readable file, or with a header
// whose number does not fit, the warning "Er is nog geen Schemabestand aanwezig!" (naming a
// file that is there).
void LeesSchemasTxt(Staat& st);
// Why schema `nummer` of the movement list at `pad` does not read whole, naming the file.
QString SchemaBlokFout(const QString& pad, int nummer);
// Fills SchemaTekstRegels (from 1) with schema `nummer` for display: description, heading
// behind ten blanks, round lines. A number not in the file leaves it empty (FoutVlag 0); a
// block cut short gives FoutVlag 1 and "Fout bij het lezen van het Schemabestand!".
void LeesSchemaTekst(Staat& st, int lijn, int nummer);
// Sets LijnSchemaLijst: "#" + line letter + pair + "#" for every pair of an ordinary line
// that sits at one table in as many rounds as the session has (AantalRondes). Empty for a
// top-integral or individual seating and a session built from a terminal database; empty
// with FoutVlag 1 when an ordinary line holds no schema number.
void BepaalLijnSchemas(Staat& st);
// "van der", "van den", "van de" -> "vd"; "van" -> "v"; any other text stays as it is.
QString TussenvoegselInkorten(const QString& tusv);

// The whole movement list as the schema viewer shows it: per block the header, "Voor 12
// paren." (an individual schema: its description from "INDIV" on), a tab, two blanks and the
// heading line, the round lines, an empty line; one more line break at the end.
QString SchemasTonen(const QString& inhoud);

// The rounds a pair sits at one table, from the round lines of SchemaTekstRegels (from
// line 3 on), for pairs 1..paren and tables 1..tafels: [pair][table].
int RondenAanTafel(const Staat& st, int paar, int tafel);

}  // namespace modSchemas
}  // namespace seatora
