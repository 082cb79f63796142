#pragma once
// Settings files: one setting a line, a key with its "=", then the value.

#include <QString>
#include <QStringList>
#include <optional>

namespace tlm {

// The value of a settings line: the text after its first "=" (the whole line without one),
// without the blanks and tabs an editor leaves around it.
QString InstellingWaarde(const QString& regel);

// When the upper-cased start of `item` equals `sleutel` (the key with its "=",
// in capitals), the value of the item as InstellingWaarde takes it; else empty.
std::optional<QString> SleutelWaarde(const QString& item, const QString& sleutel);

// Whole-line reading: the value of the first line that starts with the key
// (compared upper-cased), as InstellingWaarde takes it. Empty when no line matches.
std::optional<QString> ZoekInstelling(const QStringList& regels, const QString& sleutel);

// A settings file rewritten with a program's own lines: each line
// of `eigen` ("KEY=value") takes the place of the file's first line with that key (compared
// upper-cased; a later line with the key goes), every other line stays as it is and where it
// is, and an own key the file does not have is added at the end. Lines of blanks at the end of
// the file (an editor's) go.
QStringList VervangEigenRegels(const QStringList& bestaand, const QStringList& eigen);

// Writes the settings file at `pad` with a program's own lines over what it holds
// (VervangEigenRegels): the keys the program does not know, and lines of no key, stay where
// they are. A file that is not there or cannot be read gets the own lines alone; a file that
// holds these lines already is not written again. Written
// atomically in Windows-1252 (SchrijfRegelsAtomair); false, with `fout` the reason, when it
// cannot be written.
[[nodiscard]] bool SchrijfEigenRegels(const QString& pad, const QStringList& eigen, QString* fout = nullptr);

}  // namespace tlm
