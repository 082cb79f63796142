#pragma once
// The exporter's general routines: its command line, the hand-over file Mappen.ini, its own
// settings file ZKD.ini, the path routines, the card codes of a loaded series and the PDF log.
#include <QString>
#include <QStringList>

namespace zkexporter {
struct Staat;

namespace Routines {

// The command line, the arguments joined by blanks: the start word lies between the first
// two "/" (exact case: "TLM2" mode 2, "TLM1" mode 1, else 0), the folder is everything after
// the second "/", trimmed ("/TLM2 //home/club" gives /home/club).
struct Opdrachtregel {
    int modus = 0;
    QString map;
};
Opdrachtregel LeesOpdrachtregel(const QString& regel);

// Start-up steps 3 to 5: the folders of the command line's folder `map` (the data folder when
// there is none), Mappen.ini in it, and in mode 2 the session's deal folder (made when the
// session folder exists) and display name. Names from the file that are not one plain folder
// name are not used (no session then).
void ZetMappen(Staat& st, int modus, const QString& map);

// ZKD.ini: "ALLEENBD=" and "CONVERTENG=" (upper-cased starts, the last line wins; a value
// other than 1 reads as 0). 1 with a message when the file cannot be read.
[[nodiscard]] int LeesZKDini(Staat& st);
// Rewrites ZKD.ini with both settings (atomic); false with a message when it cannot be written.
[[nodiscard]] bool SchrijfZKDini(Staat& st);

// "C:\Deals\Serie1.test.pbn" gives "Serie1" (both separators are understood).
QString BestandsnaamKaal(const QString& pad);
// The text up to and including the last separator; the whole text without one.
QString MapVanPad(const QString& pad);

// The card-code text of card tokens ("SA", "H10"): per token the character 64 + its card
// number; a token that names no card counts as card 1.
QString ZKDcode(const QStringList& tokens);
// The tokens of row r of a deal table: north, east, south, west, each spades .. clubs, each
// card its suit letter and rank; a void ("-" or empty) gives none.
QStringList KaartTokens(const QStringList& rij);
// Fills ZKDcodeTabel from rows 1..high end of the source range; warns "Er zitten geen
// spellenverdelingen in dit bestand." when no board holds a deal. Then the transferable
// boards are built anew.
int MaakZKDcodes(Staat& st);

// The transferable boards: every board holding a deal, within the line when one is chosen.
void VulSpellen(Staat& st);
// The source format: "DUP1" with the box ticked, else the last three characters of the
// upper-cased source path.
QString BronFormaat(const Staat& st);
// True when the series may be converted: BigDeal sources of the formats PBN, CSV, DLM, DUP,
// DUP1, every Playbridge page and spreadsheet.
bool ConvertMogelijk(const Staat& st);

// Appends " - " style lines to the PDF log in the main program's folder.
[[nodiscard]] bool SchrijfPdfLog(const Staat& st, const QString& tekst);

}  // namespace Routines
}  // namespace zkexporter
