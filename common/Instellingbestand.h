#pragma once
// Settings files: one setting a line, a key with its "=", then the value.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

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

// A settings file of which the keys `sleutels` ("KEY=") are a program's whole, each one it writes
// or not: every line of one of them (compared upper-cased, after blanks and an opening quote)
// gives way to `eigen`, placed where the first of them stood (at the start when the file has
// none); every other line stays as it is and where it is. Lines of blanks at the end go.
QStringList VervangEigenBlok(const QStringList& bestaand, const QStringList& sleutels, const QStringList& eigen);

// Writes the settings file at `pad` with a program's own lines over what it holds
// (VervangEigenRegels): the keys the program does not know, and lines of no key, stay where
// they are. A file that is not there or cannot be read gets the own lines alone; a file that
// holds these lines already is not written again. Written
// atomically in Windows-1252 (SchrijfRegelsAtomair); false, with `fout` the reason, when it
// cannot be written.
[[nodiscard]] bool SchrijfEigenRegels(const QString& pad, const QStringList& eigen, QString* fout = nullptr);

// A settings file that more than one program writes, or that the same program writes on two
// computers of one club, is saved with what this program changed alone. `gelezen` are the
// program's own lines ("KEY=value") as they stood when it last read or wrote the file; `eigen`
// are its own lines now. A key whose value is the same as then keeps what the file holds now
// (the other's change stays; a key the file lacks is added, and a line of the same value is
// written as the program writes it); a key changed here is written over
// it. A key that both changed, each to another value, is one of `andersGezet`. Every other line
// of the file stays as it is and where it is (VervangEigenRegels). No `gelezen` (never read):
// every own line counts as changed.
struct AndersGezet {
    QString sleutel;  // the key as the program writes it, without its "="
    QString daar;     // the value the other had put into the file
    QString hier;     // the value this program wrote over it
};
// The own lines as the file `bestand` holds them, for VoegEigenWijzigingenIn's `gelezen`: for each
// key of `eigen` the file's value (ZoekInstelling), left out when the file lacks it. A value the
// program read otherwise than it stands (one out of range) then counts as changed, and is written.
QStringList EigenRegelsZoalsGelezen(const QStringList& bestand, const QStringList& eigen);
QStringList VoegEigenWijzigingenIn(const QStringList& bestaand, const QStringList& gelezen, const QStringList& eigen,
                                   std::vector<AndersGezet>* andersGezet = nullptr);
// Writes the settings file at `pad` so (a file that holds these lines already is not written
// again); false, with `fout` the reason, when it cannot be written.
[[nodiscard]] bool SchrijfEigenWijzigingen(const QString& pad, const QStringList& gelezen, const QStringList& eigen,
                                           std::vector<AndersGezet>* andersGezet = nullptr, QString* fout = nullptr);
// What the user is told of the keys that both changed: the file, each key with the two values,
// and which was kept. Empty when there are none.
QString AndersGezetTekst(const QString& pad, const std::vector<AndersGezet>& andersGezet);

// A file of records, one a line, that a program holds as a list (a choice of items, a library
// of entries) and that more than one copy writes, on two computers of one club: saved with what
// this copy changed alone. `sleutel` gives a record's key (none: the whole line is the key).
// `gelezen` are the records as they stood when this copy last read or wrote the file, `eigen`
// as it holds them now, `bestaand` what the file holds now, each in the same form. A record
// this copy added or changed takes its key's place in the file (added at the end when the file
// lacks it); one it removed goes; every other line of the file (the other copy's additions and
// changes, lines this program does not read) stays as it is and where it is. A record the other
// changed to something else than this copy did, or changed where this copy removed it, is one
// of `andersGezet` (this copy's is written; `hier` is empty for a removal).
QStringList VoegEigenRecordWijzigingenIn(const QStringList& bestaand, const QStringList& gelezen, const QStringList& eigen,
                                         const std::function<QString(const QString&)>& sleutel = {},
                                         std::vector<AndersGezet>* andersGezet = nullptr);

}  // namespace tlm
