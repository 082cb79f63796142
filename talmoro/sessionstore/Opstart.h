#pragma once
// The start-up of the main program: settings, Documents folder, program folders and the
// small files read at start, in the order the main window's load runs them.

#include "Alleenlezen.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class GeheugenRegister;
}
namespace tlm {
class Meldingen;
}

namespace talmoro {

struct Staat;

// What the program's start does on its data folder before its window opens, also on a club
// that starts from nothing: a register that names no Documents folder gets `documenten` (the
// system's), made when it is not there, as the data folder is; a data folder without movement
// schemas gets those that ship with the program (Schemas.txt in `binMap`), told in `meldingen`
// when that fails. Returns why there is no Documents folder (the folder and the reason), empty
// when there is one: the window says it with the way to give one (DocumentenMapFout).
[[nodiscard]] QString BereidDataMapVoor(platform::GeheugenRegister& register_, const QString& documenten,
                                        const QString& dataMap, const QString& binMap, tlm::Meldingen& meldingen);

// Sets the folder and file names under `programmaMap` (ProgrammaMap, ZittingenMap, ...).
void ZetProgrammaMappen(Staat& st, const QString& programmaMap);

struct OpstartVerslag {
    bool documentenGevonden = false;
    bool clubNietHeel = false;  // a restore of a backup cut off holds part of the club (said): nothing opened
    QStringList meldingen;  // what went wrong on the way (a folder or file that could not be made)
};

// Runs the start-up. Without a Documents folder it stops after reading the settings
// (OpstartGereed stays 0); the caller then shows "U kunt nu niet verder!".
OpstartVerslag Opstarten(Staat& st);

// Makes the named single session the active one: its paths, line table and pairs, and the
// per-line overview (txtPaInfo). False when the session cannot be read; a pairs file
// that cannot be placed is said with a warning naming it.
[[nodiscard]] bool KiesZitting(Staat& st, const QString& naam);

// Opens the folders `mappen` that this program writes in: what a save killed while writing
// left there is cleared, and the read-only mark (copied from a CD, a write-protected stick) on
// those folders and on the files this program writes there is said once per folder in a run,
// in one sentence with the way forward (`wat`: "de clubmap", "de zitting 'Demo dinsdag'"); a
// folder below one said is not said again. True when none of it carries the mark.
bool MeldAlleenLezenEenmaal(Staat& st, const std::vector<tlm::Schrijfmap>& mappen, const QString& wat);

// What this program writes in the club folder and the member folder: its settings, the
// hand-over file and its small logs; in the member folder only the member and group files
// when they are missing (the folder's own mark).
std::vector<tlm::Schrijfmap> ClubSchrijfmappen(const Staat& st);
// What it writes in a session folder (of a single session or of a competition): the line
// table, pairs, contracts, results, corrections and the session's small files.
tlm::Schrijfmap ZittingSchrijfmap(const QString& map);
// What it writes in a competition's own folder.
tlm::Schrijfmap CompetitieSchrijfmap(const QString& map);

// The names of the single sessions (sub folders of ZittingenMap), sorted.
QStringList ZittingNamen(const Staat& st);

}  // namespace talmoro
