#pragma once
// The line-table files of the session store, Zitdata.txt (one per session) and
// Rondedata.txt (one per competition round): eight header lines (the name twice, the date,
// four empty texts, then the line and column counts "L,C") and every cell of lines 1..L,
// columns 1..C, one quoted text a line. The main program and the seating program both
// read and write them with these routines, each with its own messages.

#include "Tabel2.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tlm {

// Highest number of lines of a line table: lines "A" .. "Z".
inline constexpr int kMaxLijnen = 26;

// The eight header lines.
QStringList ZitdataKop(const QString& naam, const QString& datum, int lijnen, int kolommen);
// The whole file: header and every cell of lines 1..L, columns 1..C, one a line.
QStringList ZitdataRegels(const QString& naam, const QString& datum, const TekstTabel& tabel);

// Result of reading a line-table file held in memory.
struct LijnTabelGelezen {
    bool ok = false;
    bool tabelGemaakt = false;  // the header was read and the table made anew (not when a
                                // count lies beyond what the suite holds: then no table is taken)
    std::optional<QString> naam;   // second header item, when read
    std::optional<QString> datum;  // third header item, when read
    TekstTabel tabel;  // what was read (also the part read before a failure)
    int foutRegel = 0; // the line (1-based) of the item that could not be read; 0 when read
};
// Counts beyond what the suite holds (more than 26 lines, pair, table or round numbers of
// more than two digits, a text where a count belongs) make the file unreadable.
LijnTabelGelezen LeesLijnTabel(const QString& inhoud);

// What LeesLijnTabel would refuse in the file that ZitdataRegels makes of this table, as a
// Dutch sentence that names the line and the column and says why ("Lijn A: het aantal spellen
// (kolom 4) wordt 105; een lijn kan ten hoogste 99 spellen hebben."); empty when the reader
// takes that file back whole. Every writer of a line-table file asks this first and writes
// nothing when it is not empty: no program writes a file its own reader refuses.
QString LijnTabelSchrijffout(const QString& naam, const QString& datum, const TekstTabel& tabel);
// Writes the file of ZitdataRegels atomically at `pad`, only when LijnTabelSchrijffout has
// nothing against it. False with `fout` (that sentence, or why the write failed) otherwise;
// the file then stays as it was.
[[nodiscard]] bool SchrijfLijnTabel(const QString& pad, const QString& naam, const QString& datum,
                                    const TekstTabel& tabel, QString* fout = nullptr);

}  // namespace tlm
