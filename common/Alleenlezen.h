#pragma once
// Files and folders with the read-only mark (copied from a CD, on a write-protected stick):
// why a write is refused, as Windows refuses it, and the one message a program gives when it
// opens a folder it writes in and finds the mark there.

#include <QString>
#include <QStringList>

namespace tlm {

class Meldingen;

// Why the file at `pad` (as spelled) cannot be written, made, replaced or removed as Windows
// would refuse it: the file carries the read-only mark, or the folder it lies in does (nothing
// can be made or removed there). Empty when neither does.
QString AlleenLezenReden(const QString& pad);
// The same for a folder that is to be made: the nearest folder above it that is there carries
// the mark.
QString AlleenLezenRedenNieuweMap(const QString& pad);

// Of the folders `mappen` (each looked up without regard to letter case), the ones that carry
// the read-only mark and the files directly in them that do; with their paths. A folder that
// is not there is passed over.
QStringList AlleenLezenIn(const QStringList& mappen);

// The one sentence a program says when it opens what it writes in (`wat`: "de zitting 'Demo
// dinsdag'", "de clubmap") and finds entries with the read-only mark (`gevonden`, as
// AlleenLezenIn gives them; `map` the folder to take the mark off).
QString AlleenLezenTekst(const QString& wat, const QString& map, const QStringList& gevonden);

// Looks in `mappen` and, when something there carries the mark, says so once with
// AlleenLezenTekst. True when nothing does (the program can save there).
[[nodiscard]] bool MeldAlleenLezen(const QStringList& mappen, const QString& wat, Meldingen& meldingen,
                     const QString& titel = QString());

}  // namespace tlm
