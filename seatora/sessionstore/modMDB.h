#pragma once
// The session's files as the seating program reads and writes them: paths, the line table
// (Zitdata.txt / Rondedata.txt), the pairs file, the member file and the transfer of a
// seating back into the session.

#include <QString>
#include <QStringList>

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
void LeesZitdata(Staat& st);       // FoutVlag 0, 1 or 2, with its messages
void LeesZittingInfo(Staat& st);   // the same read, no messages, then ToonLijnInfo
// Whether the session's line table and pairs may be written: not while another program
// holds the session open, nor, said once with a warning, when contracts reached the session
// after it was opened here (the main program's step 6 wrote them), not to orphan the
// contracts of a line. The writers of both check it first.
bool MagZittingSchrijven(Staat& st);
// Writes the info file atomically. On failure: message, FoutVlag 1, the old file kept.
[[nodiscard]] bool SchrijfZitdata(Staat& st);
// SchrijfZitdata after a change of LijnTabel; when it fails the line table is `oud` again,
// as the file still has it.
[[nodiscard]] bool SchrijfZitdataOfTerug(Staat& st, const TekstTabel& oud);
void LijnTabelUitbreiden(Staat& st);
void LijnTabelInkorten(Staat& st);
void ToonLijnInfo(Staat& st);

// --- Member file.
void LeesLedenbestand(Staat& st);
void MaakLedengroepen(Staat& st);
void VulSpelersTabel(Staat& st);
void LeesLedenSleutels(Staat& st);

// --- Pairs.
// Fills BordTabel from pair lines (the shared routine of the three pair sources). A line
// that is no pair line ("A01 100001 - 100002") refuses them all: a message naming the source
// `bronNaam` and the line, the board as it was, FoutVlag 1 and false.
bool ParenNaarBord(Staat& st, const QStringList& regels, bool individueelToegestaan,
                   const QString& bronNaam = QStringLiteral("de bron"));
// The first line of `regels` that is no pair line, as a message naming it; empty when all are.
QString OngeldigePaarregel(const QStringList& regels, bool individueel);
void LeesZittingParen(Staat& st);
void LeesSpelersTxt(Staat& st);
void LeesRondeSpelers(Staat& st);
void LijnParenNaarTekst(Staat& st, int lijn);
[[nodiscard]] bool SchrijfSpelers(Staat& st);

// --- Transfer.
void ControleerLijnen(Staat& st, int lijn);
// The same rules for the line with this letter on the board.
void ControleerLijn(Staat& st, QChar letter);
// Checks and writes; true when the seating was written (the window then closes).
// `foutControle` runs the board check and returns FoutGezien.
bool IndelingNaarZitting(Staat& st);

}  // namespace modMDB
}  // namespace seatora
