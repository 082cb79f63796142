#pragma once
// The table of the register's readers: every program that reads the member register
// (TLMspelers.txt), started on a club folder as its own reading routine reads the register at
// the program's start, and what that start gave: the name of member 100001 and what it said.
// Each program's part is built with that program's headers alone (delen/).
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace registerlezers {

// What one start of a program gave.
struct Start {
    QString naam;        // the name the program shows for member 100001; empty when it has none
    QStringList gezegd;  // every message of the start
    // A change of another member (100002's telephone) saved after the read, by a program that
    // saves the register (Rosterix): empty when it was saved, else what refused it.
    QString opslag;
};

struct Lezer {
    const char* programma;
    // A start on `club` (the register in <club>/TLMspelers, Mappen.ini as the demo's).
    std::function<Start(const QString& club)> start;
};

Lezer TalmoroLezer();
Lezer SeatoraLezer();
Lezer RankingLezer();
Lezer PrimavoLezer();
Lezer GrandeloLezer();
Lezer TlmpublishLezer();
Lezer RosterixLezer();

}  // namespace registerlezers
