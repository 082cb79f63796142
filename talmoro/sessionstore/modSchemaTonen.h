#pragma once
// The texts of the schema windows: the schemas of the session's lines, every schema of the
// master file, and the collection files "SchemasHulp-NN.txt".

#include <QString>
#include <QStringList>

#include <optional>

namespace talmoro {
struct Staat;
}

namespace modSchemaTonen {

struct SchemaTekst {
    QString tekst;
    int breedste = 0;  // length of the widest round line, its added blank included
};

// The block of line `lijn` from the schema file in use (empty when its schema number is not
// above 0 or the file does not hold it), followed by one more line break.
SchemaTekst SchemaTonen(const talmoro::Staat& st, int lijn);
// The blocks of every line that is no combination-table line (column 7 "1").
SchemaTekst SchemaTonenAlle(const talmoro::Staat& st);
// Landscape from 89 characters on.
bool Liggend(int breedste);

// The rows of the list of all schemas of `schemaBestand`; empty when it cannot be read.
[[nodiscard]] std::optional<QStringList> AlleSchemas(const QString& schemaBestand);

// The collection file to write in `map`: the first of SchemasHulp-01.txt .. -99.txt that
// does not exist yet, else the one with 99.
QString VolgendHulpBestand(const QString& map);

}  // namespace modSchemaTonen
