#pragma once
// The deals of a terminal database (table HandRecord) as the session's deal files: one
// file "SPVD-<line letter>.txt" per line, one record per board in the order of the table,
// cards in Dutch letters, with the dealer and vulnerability of each board.
//
//     const auto u = modBWSspelverd::SchrijfSpelverdelingen(st, *handRecord, map + "/SpelVerd", bwsPad);
//     if (!u.fout.isEmpty()) ...     // nothing was written

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}
namespace platform {
struct AccessTabel;
}

namespace modBWSspelverd {

inline constexpr int kMaxSpellenPerLijn = 50;

struct Uitkomst {
    bool opgehaald = false;   // HandRecord had rows and every file was written
    QStringList geschreven;   // the files written
    QString fout;             // why nothing (or not everything) was written
};

// The records of every line of HandRecord, by line number, in table order.
QStringList SpelverdelingRegels(talmoro::Staat& st, const platform::AccessTabel& hr, int lijn);

// Writes the deal files into `map` (made when missing). The whole table is checked first: a
// table that breaks a limit (a section outside 1..26, a board number outside 1..99, a board
// twice in a line, more than 50 boards a line) is refused with a message naming the
// database `bron`, the line and the board, and nothing is written. The files are written
// all or none: a file that cannot be written leaves every deal file as it was. Files of
// lines the table does not hold stay.
Uitkomst SchrijfSpelverdelingen(talmoro::Staat& st, const platform::AccessTabel& hr, const QString& map, const QString& bron);

// The deal folder of the active session (contract mode).
QString ActieveSpelverdMap(const talmoro::Staat& st);

}  // namespace modBWSspelverd
