#pragma once
// Individual schemas: built from the federation schema database, read back from the
// schema file into seat tables, and the players of each table side per round.

#include <QString>

#include <vector>

namespace talmoro {
struct Staat;
}

namespace modzzIndvHaalop {

// One row of the database table of individual schemas.
struct IndivRij {
    int autoid = 0, schemaid = 0, ronde = 0, tafel = 0, noord = 0, zuid = 0, oost = 0, west = 0,
        spelgroep = 0;
};

// Fetches individual schema `nummer` from the open schema database and builds its text
// (SchemaKopTekst, SchemaTekstRegels, AantalRondes). Without rows, or when the table cannot
// be read whole: a warning (naming the file) and nothing changes; false.
[[nodiscard]] bool HaalIndivSchemaUitNBB(talmoro::Staat& st, int nummer, const QString& naam, int spelers);

// Builds the text of an individual schema from its rows (in round and table order).
void MaakIndivSchemaTekst(talmoro::Staat& st, const std::vector<IndivRij>& rijen, int nummer,
                          const QString& naam, int spelers);

// Reads individual schema `nummer` from SchemaBestand into IndivSchemaTabel, AantalRondes
// and IndivTafels. A number the file does not hold leaves the table empty.
void LeesIndivSchema(talmoro::Staat& st, int nummer);

}  // namespace modzzIndvHaalop

namespace modAlgemeen {

// Builds RondeTafelParen for the active individual session from the schemas of the lines
// in cmbPr (entries beginning with the line letter). The table is sized from line A
// and grows where a later line has more rounds or positions.
void BouwIndivSchema(talmoro::Staat& st);

}  // namespace modAlgemeen
