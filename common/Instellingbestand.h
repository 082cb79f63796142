#pragma once
// Settings files: one setting a line, a key with its "=", then the value.

#include <QString>
#include <QStringList>
#include <optional>

namespace tlm {

// When the upper-cased start of `item` equals `sleutel` (the key with its "=",
// in capitals), the text after the first "=" of the item; else empty.
std::optional<QString> SleutelWaarde(const QString& item, const QString& sleutel);

// Whole-line reading: the value of the first line that starts with the key
// (compared upper-cased), the text after its first "=". Empty when no line matches.
std::optional<QString> ZoekInstelling(const QStringList& regels, const QString& sleutel);

}  // namespace tlm
