#pragma once
// A session's deal files ("SPVD-<letter>.txt", one per line) and the table HandRecord of a
// scoring-terminal database: reading the files and writing their hands into HandRecord.
// Shared by the main program and the team-of-four program.
//
// Every deal file is read before anything is deleted; the delete and the writing run in one
// transaction, so a failure leaves HandRecord as it was and names the line.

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
// at all; `fout` then says why, naming the file and the line.
std::optional<std::vector<QStringList>> LeesSPVDbestand(const QString& pad, QString* fout = nullptr);

// The boards of one line's deal file, to be written as section `sectie` (A = 1).
struct SpelvLijn {
    int sectie = 0;
    std::vector<QStringList> rijen;
};

// Reads every deal file of `spelverdMap`, lines in letter order. Empty optional with the
// line and the reason (file and line of the file) in `fout` when a file cannot be read.
std::optional<std::vector<SpelvLijn>> LeesSpelverdMap(const QString& spelverdMap, QString* fout = nullptr);

// Replaces all rows of HandRecord in the open database `db` by the boards of `lijnen`
// (records whose board field is empty are skipped), in one transaction. Empty text when it
// went through; otherwise the reason (naming the line and board) and HandRecord unchanged.
QString Vul_HandRecord(QSqlDatabase& db, const std::vector<SpelvLijn>& lijnen);

}  // namespace tlm
