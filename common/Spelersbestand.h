#pragma once
// The pairs file of a session (Spelers.txt) or a competition round (RondeSpelers.txt): one
// pair a line, "A01 100001 - 100002"; "#" starts a comment anywhere on a line. Read the
// same way by every program.

#include "Bestandsacties.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tlm {

class Cp1252Aanpassingen;

// The pair entries of the file's text, read item by item (an item ends at a comma or a
// line end): comments cut off, blanks around dropped, empty entries left out. A pair that
// names its players instead of giving their keys may hold, in a file an editor saved as
// UTF-8, letters the suite's files cannot (Windows-1252): its text comes as they can hold it
// (the nearest letters), so that no result, list or seating written of it is refused; with
// `aangepast`, each pair that changed is noted there under `bestand`, to be said to the
// user (ZegAanpassingen).
QStringList PaarItems(const QString& inhoud, Cp1252Aanpassingen* aangepast = nullptr, const QString& bestand = QString());

// A player's or a pair's name from outside (a terminal database, the internet-scoring site)
// as a pairs file holds it: a comma would end the entry and a "#" begin a comment there, so
// each becomes a blank ("Brink, J.P." is "Brink J.P."), a run of blanks one, a double quote
// (which would open a quoted item) an apostrophe; a letter the
// suite's files cannot hold (Windows-1252) takes its nearest. With `aangepast`, a name that
// changed is noted there under `bestand`, to be said to the user (ZegAanpassingen).
QString NaamVoorParenBestand(const QString& naam, Cp1252Aanpassingen* aangepast = nullptr,
                             const QString& bestand = QString());

// True when the pair of an entry (the text after its pair code) or of a pair table's cell
// seats no pair: an empty place, the sit-out "0 - 0" (every side empty or key 0: "0-0",
// " - ", "0"), or the recovery's sit-out mark "STILZIT" ("A08 STILZIT"; any case, with dashes
// and blanks around as the lists show it: "-- Stilzit --"). "230 - 230" (players not yet
// named) is a pair. Every program asks this of a session's pairs.
bool IsGeenPaar(QStringView paar);
// True when both sides of the pair are the placeholder of a player not yet named (key 230,
// "230 - 230"): a place the seating kept without players. A result ranks no such pair that
// played no board.
bool IsPlaatshoudersPaar(const QString& paar);

// The bytes of a pairs file rewritten with new pair lines `nieuw` (each ending in CR LF) over
// the file as it stood (`oud`, its bytes): every comment line of the old file (its first
// character other than a blank is "#") stays byte for byte where it stood, before the pair
// of the line and number it stood before ("A01"; a pair no longer there: before the first
// one after it), a comment after the last pair at the end. Line ends become CR LF.
QByteArray MetCommentaarRegels(const QByteArray& oud, const QByteArray& nieuw);

// What the readers of a pairs file would not read back as written in these lines: a pair line
// is a line letter A..Z and a two-digit pair number 01..99 ("A01"), then a blank and the pair
// ("100001 - 100002", "0 - 0") or nothing (an empty place); a comma would end the entry and
// a "#" begin a comment there, and a place given twice would leave one of the two. Comment
// lines ("#" first) and blank lines are left alone. A Dutch sentence naming the line (1-based)
// and why; empty when every line reads back as it is. Every writer of a pairs file asks this
// first and writes nothing when it is not empty.
QString ParenRegelsSchrijffout(const QStringList& regels);
// Writes the lines atomically at `pad` (CR LF after each), keeping the comment lines of the
// file as it stood (MetCommentaarRegels), only when ParenRegelsSchrijffout has nothing
// against them. False with `fout` (that sentence, or why the write failed) otherwise; the
// file then stays as it was.
[[nodiscard]] bool SchrijfParenBestand(const QString& pad, const QStringList& regels, QString* fout = nullptr);
// A new pairs file of these lines, made only while none is there, in one step that keeps a pairs
// file another computer of the club made meanwhile (MaakBestandAlsNieuw). Refused as
// SchrijfParenBestand refuses the lines.
[[nodiscard]] NieuwBestand MaakParenBestandAlsNieuw(const QString& pad, const QStringList& regels, QString* fout = nullptr);

}  // namespace tlm
