#pragma once
// For the tests: which files and folders one action of a program writes, moves and removes.
// The checked file routines note every change they make in the file that the environment
// variable TLM_WIJZIGINGEN names, one line each ("kind<TAB>path<TAB>target<TAB>save"), with
// the save of several files as one that it belongs to (empty for a change on its own). Without
// the variable a change costs one look at the environment.

#include <QString>

namespace platform {

// Notes a change: `soort` "schrijf", "kopieer", "hernoem", "weg", "map", "mapweg" (an empty
// folder), "boomweg" (a folder with what it holds, removed entry by entry); `naar` the target
// of a copy or move.
void NoteerWijziging(const char* soort, const QString& pad, const QString& naar = QString());

// While it lives, the changes this thread makes belong to the save `naam` (a save of several
// files as one, or a save made in steps of its own).
class WijzigingenVanOpslag {
public:
    explicit WijzigingenVanOpslag(const char* naam);
    ~WijzigingenVanOpslag();
    WijzigingenVanOpslag(const WijzigingenVanOpslag&) = delete;
    WijzigingenVanOpslag& operator=(const WijzigingenVanOpslag&) = delete;

private:
    const char* m_vorige;
};

// While it lives, a checked routine's own steps (a temporary file renamed into place) are not
// noted apart: the routine noted itself as one change.
class BinnenWijziging {
public:
    BinnenWijziging();
    ~BinnenWijziging();
    BinnenWijziging(const BinnenWijziging&) = delete;
    BinnenWijziging& operator=(const BinnenWijziging&) = delete;
};

}  // namespace platform
