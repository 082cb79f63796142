#pragma once
// Settings of the team-of-four program: the hand-over file Mappen.ini (marker "Quadril" for
// a development folder) and its own VTalgdata.ini (CSVPAD, CSVFILE, CLUBN).
#include "Staat.h"

namespace quadrilo::modAlgemeen {

// Reads Mappen.ini of the program folder into the state; false when it is missing.
[[nodiscard]] bool LeesMapInstellingen(Staat& st);

// VTalgdata.ini in the data folder: CSVPAD=, CSVFILE=, CLUBN=. A missing file leaves the
// values empty; a relative CSVPAD is taken from the data folder.
void LeesVTalgdata(Staat& st);
// Rewrites VTalgdata.ini (atomically); false when it cannot be written.
[[nodiscard]] bool SchrijfVTalgdata(Staat& st, QString* fout = nullptr);

// The federation program 4's folder of team databases: "NBB-Rekenprogramma-4/BWSData" in the
// profile's local application folder (AppData/Local).
QString BWSDataMap(const Staat& st);

// The session's team database: the first file "v*" of the federation program 3's folder
// (Documents/NBB-Rekenprogramma/BWSdata), else of program 4's, whose upper-cased name holds
// the competition name, "COMPETITIERONDE <round>" and "ZITTING <session>". Sets BWSMap and
// BWSNaam (empty when none fits); true when one was found.
bool ZoekBWSbestand(Staat& st);

}  // namespace quadrilo::modAlgemeen
