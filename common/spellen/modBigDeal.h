#pragma once
// Readers of the deal files that the generator BigDeal writes (BRI, DUP, PBN, CSV, DGE)
// into the deal table: one row per board (1..36), columns 1..22 as the suite keeps a
// board (number, "N / Niem", "N", four suits, "O", ..., "W", four suits).
// Shared by the dealing program and the deal exporter; each reader shows its own messages
// and returns the status word (0 go on with what the table holds, 1 stop).
#include "Tabel2.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tlm {
class Meldingen;

struct SpelTabel {
    static constexpr int AantalSpellen = 36;
    TekstTabel tabel;   // rows 0..36, columns 0..22
    int laag = 0;       // SpelBereik: lowest and highest board stored; (36, 0) when none
    int hoog = 0;
    int gekozen = 0;    // GekozenSpelNr: the board the PBN and CSV readers were filling
    // Starts empty as every reader does: (36, 0) and an empty table.
    void begin();
    // Empties the table and the range (0, 0): nothing loaded.
    void wis();
};

// The points in which the deal exporter's readers differ from the dealing program's.
struct BigDealOpties {
    bool dup1 = false;                // "Dup1": every next DUP record at character 157
    bool briLeesfoutTweeRegels = false;  // the BRI read message ends with two line ends
    bool csvEigenCase = false;        // an unknown CSV vulnerability keeps its own case
};

namespace modBigDealBRI {
[[nodiscard]] int LeesBRI(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o = {});
}
namespace modBigDealDUP {
// A record cut short (fewer than 78 digits) or with a card number outside 1 to 52 is a read
// failure: the message names the file and the board, 1, and the table empty.
[[nodiscard]] int LeesDUP(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o = {});
}
namespace modBigDealDGE {
[[nodiscard]] int LeesDGE(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o = {});
}
namespace modBigDealCSV {
// One board a line, the board number and dealer at its end. A first line that names the columns
// (no number in it) is passed over; a board number that is no number, or a board given twice, is
// refused as in the PBN reader; a board above 36 ends the read with the too-many message (and
// stops the load when no board came before it, as StopBijSpelBovenTabel). A line cut short (fewer fields, a field whose closing quote is lost) is refused naming the
// file and the line: 1, and the table empty.
[[nodiscard]] int LeesCSV(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o = {});
}
namespace modBigDealPBN {
// The copy of a PBN file that its reader reads: the Board, Dealer, Vulnerable and Deal lines
// of the file the user chose (`pad`), and for every line of the copy the line it stood on
// there (0 for none), so that a fault is named where the user can find it.
struct PBNKopie {
    QString pad;
    QStringList regels;
    std::vector<int> bronRegels;
};
// The copy step: keeps the Board, Dealer, Vulnerable and Deal lines of `pad` in a list of
// (at least) 200 lines, an empty line where the file ends a game. The copy is kept in memory:
// the file is only read, nothing is written beside it (a file on a stick or a CD that cannot
// be written is read all the same). 1 on any failure; a tag line without its closing "]" (a
// file cut inside a tag) is refused naming the file and the line.
[[nodiscard]] int ZetOmNaarBigDealPBN(const QString& pad, PBNKopie& kopie, Meldingen& m);
// Reads the copy into the table: per game the four tags in any order. A game without one of
// them, a board number that is no number (a word, blank, 0 or below), a board given twice or a
// deal that is no seat and four hands is refused, naming the line of the file: 1, and the
// table empty. A board above 36 ends the read with the too-many message: the boards before it
// are taken (0); with none before it the load stops (1).
[[nodiscard]] int LeesPBN(const PBNKopie& kopie, SpelTabel& t, Meldingen& m, const BigDealOpties& o = {});
// Both steps: what the deal choice does for a ".PBN" file.
[[nodiscard]] int LeesPBNBestand(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o = {});
}  // namespace modBigDealPBN
namespace modBigDealDLM {
// A Duplimate DLM file: the range from its "From board" and "To board" lines, each board as
// 26 letters (a..p), one per pair of cards, naming the two seats. Boards outside the range or
// above 36, and the placeholder that stands for no board, are passed over; the range of the
// table is that of the boards read. 1 (after a message) when the file cannot be opened, or a
// board stands in it twice (both lines named).
[[nodiscard]] int LeesDLM(const QString& pad, SpelTabel& t, Meldingen& m);
}

// The vulnerability word of a CSV deal file in Dutch: "-", ALL, NS, EW as the generator writes
// them, and the Dutch words "Niem", "Allen", "N-Z", "O-W" (in any case) as the deal exporter
// writes them; any other word upper-cased and trimmed.
QString VertaalKwetsbaarCSVNL(const QString& woord);

// The too-many case of a file that numbers its own boards: the reading stopped at a board
// above 36. One message names the boards taken before it: 0, and the load goes on with them.
// With none taken the load stops there (1, the table empty), so that nothing after it says the
// file holds no deals.
[[nodiscard]] int StopBijSpelBovenTabel(const QString& pad, SpelTabel& t, Meldingen& m);

// Stores one hand whose suits are separated by "." (spades, hearts, diamonds, clubs): the
// seat letter into `kolom`, the suits into the next four columns of row t.gekozen.
// False when the text holds fewer than four suits (the suits before stay stored).
bool HandPuntNaarTabel(SpelTabel& t, const QString& hand, const QString& zetel, int kolom);

// Checks every board of the table (a row with a board number) for one deal: 52 different
// cards, 13 to each hand. A board that is none, or a table without boards, is named in a
// message (with the file's name) and the table emptied: 1. Otherwise 0.
int ControleerSpelTabel(const QString& pad, SpelTabel& t, Meldingen& m);

// Reads a deal file of the source "BigDeal" by its extension (upper-cased last four
// characters): .PBN, .CSV, .BRI, .DGE, .DUP, .DLM, then checks the boards read as above.
// Another extension reads nothing and returns 0 with the table untouched; `gelezen` tells
// whether a reader ran.
[[nodiscard]] int LeesBigDealBestand(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o = {},
                       bool* gelezen = nullptr);

}  // namespace tlm
