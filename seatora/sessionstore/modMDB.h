#pragma once
// The session's files as the seating program reads and writes them: paths, the line table
// (Zitdata.txt / Rondedata.txt), the pairs file, the member file and the transfer of a
// seating back into the session.

#include "Samenopslag.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace seatora {

struct Staat;

namespace modMDB {

// --- Paths (empty when a name from the hand-over is not one plain folder name).
QString ZittingMap(const Staat& st);
QString ZitdataPad(const Staat& st);
// The pairs file to write: "spelers.txt" of a loose session (found in any case).
QString SpelersPad(const Staat& st);
// The pairs file of the current session as it is read (under SpelersNaam).
QString HuidigeSpelersPad(const Staat& st);

// --- Line table.
// FoutVlag 0, 1 or 2, with its messages. A file that does not read whole is named with the line
// where it fails; nothing of it is taken, and ZittingFout keeps every writer of the session off.
void LeesZitdata(Staat& st);
// The same read, silent when the file is missing (a whole round not seated yet), then ToonLijnInfo.
void LeesZittingInfo(Staat& st);
// Whether the session's line table and pairs may be written: not while another program
// holds the session open, nor, said once with a warning, when contracts reached the session
// after it was opened here (the main program's step 6 wrote them), not to orphan the
// contracts of a line. The writers of both check it first.
bool MagZittingSchrijven(Staat& st);
// Writes the info file atomically. On failure: message, FoutVlag 1, the old file kept.
[[nodiscard]] bool SchrijfZitdata(Staat& st);
// SchrijfZitdata after a change of LijnTabel; when it fails the line table is `oud` again,
// as the file still has it. While a seating waits for its schema step (IndelingOpen) the
// change stays in memory, to be written with it.
[[nodiscard]] bool SchrijfZitdataOfTerug(Staat& st, const TekstTabel& oud);
// The same, with files of the session that belong to the line table (the combination tables'
// files, written or removed) saved with it as one (`samen`): either the line table and every
// one of them take their places, or each stays as it was, the line table `oud` again and the
// failure said after `kop`. While a seating waits for its schema step nothing is written.
[[nodiscard]] bool SchrijfZitdataSamen(Staat& st, const TekstTabel& oud, tlm::Samenopslag samen, const QString& kop);
void LijnTabelUitbreiden(Staat& st);
void LijnTabelInkorten(Staat& st);
void ToonLijnInfo(Staat& st);

// --- Member file.
void LeesLedenbestand(Staat& st);
void MaakLedengroepen(Staat& st);
void VulSpelersTabel(Staat& st);
void LeesLedenSleutels(Staat& st);

// --- Pairs.
// Names-only mode: a session built from a terminal database, or one with contracts.
bool AlleenNamenZitting(const Staat& st);
// Fills BordTabel from pair lines (the shared routine of the three pair sources). A line
// that is no pair line ("A01 100001 - 100002") refuses them all: a message naming the source
// `bronNaam` and the line, the board as it was, FoutVlag 1 and false. With `lijnTabel`, the
// line table of the session the lines come from, so does a source without every pair
// position of its lines (OntbrekendeParen).
bool ParenNaarBord(Staat& st, const QStringList& regels, bool individueelToegestaan,
                   const QString& bronNaam = QStringLiteral("de bron"), const TekstTabel* lijnTabel = nullptr);
// The pair positions of the lines of `lijnTabel` that the pair entries `items` (tlm::PaarItems)
// lack: a line holds each of its positions 1..n (n in column 3), a combination table (column 7
// "1") none of its own. In words for a message: "lijn B (alle 6 paren)", "de lijnen A (A07,
// A08) en B (B02)"; empty when none lacks.
QString OntbrekendeParen(const TekstTabel& lijnTabel, const QStringList& items);
// The pairs (both players) that the pair entries `nieuw` put on another position than `oud`
// has them, each as "A02 (name - name) naar A08"; empty when none moves. A sit-out and a pair of
// two missing players are known by no players and never move.
struct Verplaatsing {
    QString van, naar;  // "A02", "A08"
    QString paar;       // "name - name", the members by name
};
std::vector<Verplaatsing> Verplaatsingen(const Staat& st, const QStringList& oud, const QStringList& nieuw);
QStringList VerplaatsteParen(const Staat& st, const QStringList& oud, const QStringList& nieuw);
// The first line of `regels` that is no pair line, as a message naming it; empty when all are.
QString OngeldigePaarregel(const QStringList& regels, bool individueel);
// Why the current session's own pairs file (when there is one) does not read whole: unreadable,
// or without pairs of the line table's lines (OntbrekendeParen); the message names the file.
// Empty when it reads whole or is not there. (A line that is no pair line is named when the
// pairs are fetched.)
QString ParenbestandFout(const Staat& st);
// The places of the session's lines that its own pairs file (which reads) does not hold, as
// pair lines with the place empty ("B07 230 - 230", an individual's "B07 230"): opened so, they
// are seated again. Empty when the file holds every place, or does not read.
QStringList OntbrekendePlaatsen(const Staat& st);
// The session's pairs onto the board, with the places of LegePlaatsen empty.
void LeesZittingParen(Staat& st);
void LeesSpelersTxt(Staat& st);
void LeesRondeSpelers(Staat& st);
void LijnParenNaarTekst(Staat& st, int lijn);
// Writes SpelersTekst as the session's pairs file, its comment lines kept. Refused, with a
// message and the file as it was, when the file is there but does not read whole, and when
// the session has contracts and the new lines put a pair on another position.
[[nodiscard]] bool SchrijfSpelers(Staat& st);

// --- Transfer.
void ControleerLijnen(Staat& st, int lijn);
// The same rules for the line with this letter on the board.
void ControleerLijn(Staat& st, QChar letter);
// Checks and writes the line table and the pairs as one (both or neither, the line table
// then as it was); true when the seating was written (the window then closes). A session with
// contracts keeps its lines and the positions of its pairs.
bool IndelingNaarZitting(Staat& st);
// The same checks for the schema step: the line table and the pairs the board makes are
// taken in memory (IndelingOpen holds what they were) and nothing is written yet. False, with
// its message, when the board does not pass.
bool IndelingKlaarzetten(Staat& st);
// The step ends with "Klaar": the seating taken (with what the schema step changed in the
// line table) is written as one. False, with its message, when it cannot be: the step stays
// open and the files as they were. True at once when no seating waits.
[[nodiscard]] bool IndelingVastleggen(Staat& st);
// The step is left ("Terug", the window closed): the line table and the pairs text are what
// they were before it; nothing was written.
void IndelingTerugzetten(Staat& st);

}  // namespace modMDB
}  // namespace seatora
