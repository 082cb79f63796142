#pragma once
// A session's deal files ("SPVD-<letter>.txt", one per line) and the table HandRecord of a
// scoring-terminal database: reading the files and writing their hands into HandRecord.
// Shared by the main program and the team-of-four program.
//
// A transfer reads every deal file whole before anything is deleted: each file holds the
// boards its line plays (the session's line table says which), each once and in order, and
// every record is a deal of 52 different cards. The delete and the writing run in one
// transaction, so a failure leaves HandRecord as it was and names the line.

#include "Tabel2.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QSqlDatabase;

namespace tlm {

// A holding in English rank letters: "-" -> "", H/V/B -> K/Q/J, "10" -> "T".
QString ToEng(const QString& kaarten);

// The line letters of the deal files in `spelverdMap` at their line index 1..26 ("" elsewhere):
// a file "SPVD-<letter>.txt" (name in any case, the letter A-Z in either case).
QStringList SpelverdLetters(const QString& spelverdMap);

// The most boards a deal file of one line holds.
inline constexpr int kMaxSPVDspellen = 36;

// One deal file: one record of 22 fields per line, its first field the board number (a record
// with an empty board field is kept, and skipped by the writers). Empty optional when the file
// cannot be opened, holds a record it cannot read (too few or too many fields, cut inside a
// record, a board number that is no number), more than kMaxSPVDspellen records, or no board
// at all; `fout` then says why, naming the file and the line. The cards and the order of the
// boards are not looked at: a transfer reads a line's file with the overload below, which does.
[[nodiscard]] std::optional<std::vector<QStringList>> LeesSPVDbestand(const QString& pad, QString* fout = nullptr);

// One record of a deal file, read on its own.
struct SPVDrecord {
    int regel = 0;        // line of the file, from 1
    int spel = 0;         // its board number; 0 when the board field is empty or no number
    QStringList velden;   // the 22 fields; empty when the record itself cannot be read
    QString fout;         // empty for a whole deal; otherwise why not, without the file's name
};
// Every record of a deal file, each checked on its own: its fields, its board number, its
// cards (52 different cards, 13 to each hand, in Dutch or English rank letters), a board
// number that came before, and more than kMaxSPVDspellen boards. A damaged record does not
// stop the reading, so a caller can leave out just that board (and name its line). Empty
// optional when the file cannot be read at all, with the file named in `fout`.
[[nodiscard]] std::optional<std::vector<SPVDrecord>> LeesSPVDrecords(const QString& pad, QString* fout = nullptr);

// The boards a line plays: boards eerste .. eerste + aantal - 1.
struct LijnSpellen {
    int eerste = 1;
    int aantal = 0;
};
// From the session's line table: boards 1 to its board groups times boards per round (columns
// 5 and 6); a combination-table line (column 7 "1") its column-6 boards that end with board
// column 4. A line the table does not hold plays none.
LijnSpellen SpellenVanLijn(const TekstTabel& lijnTabel, int lijn);

// One line's deal file read whole for a session: every record a whole deal (as
// LeesSPVDrecords checks it) and the boards of `spellen` each once, in order, none missing and
// none more. Empty optional otherwise, with the reason naming the file and the line of the
// file, or the file and both counts.
[[nodiscard]] std::optional<std::vector<QStringList>> LeesSPVDbestand(const QString& pad, const LijnSpellen& spellen,
                                                        QString* fout = nullptr);

// The boards of one line's deal file, to be written as section `sectie` (A = 1).
struct SpelvLijn {
    int sectie = 0;
    std::vector<QStringList> rijen;
};

// Reads every deal file of `spelverdMap` whole for the session of `lijnTabel`, lines in letter
// order. Empty optional with the line and the reason in `fout` when a file is not whole; an
// empty list when there are no deal files.
[[nodiscard]] std::optional<std::vector<SpelvLijn>> LeesSpelverdMap(const QString& spelverdMap, const TekstTabel& lijnTabel,
                                                      QString* fout = nullptr);
// The same with the session's line table read from its file `zitdataPad` (Zitdata.txt), which
// is read only when there are deal files; a line table that cannot be read refuses them all.
[[nodiscard]] std::optional<std::vector<SpelvLijn>> LeesSpelverdMap(const QString& spelverdMap, const QString& zitdataPad,
                                                      QString* fout = nullptr);

// What a transfer deletes from HandRecord before it writes: every row, or only the rows of
// the sections it writes (the hands of the other lines stay).
enum class HandRecordVervangen { Alles, AlleenDezeLijnen };

// Replaces rows of HandRecord in the open database `db` by the boards of `lijnen` (records
// whose board field is empty are skipped), in one transaction. Empty text when it went
// through; otherwise the reason (naming the line and board) and HandRecord unchanged.
[[nodiscard]] QString Vul_HandRecord(QSqlDatabase& db, const std::vector<SpelvLijn>& lijnen,
                       HandRecordVervangen wat = HandRecordVervangen::Alles);

}  // namespace tlm
