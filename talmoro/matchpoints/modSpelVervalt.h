#pragma once
// Voiding a board of a line in the contract entry grid and restoring it. A voided row gets
// the level "NG" and keeps its contract in its key ("3_N_4_H__C_H5"); after the grid is
// written and read back that contract stands in field 14, from where restoring takes it.
//
//     modSpelVervalt::LaatVervallen(st.CtrWTabel, 1, 5);   // line A, board 5
//     ... write HandCtr.txt, read it back ...
//     modSpelVervalt::Herstel(st.CtrWTabel, 1, 5);

#include <QString>

namespace modLeesCtrTbvWijz {
class CtrWTabelT;
}

namespace modSpelVervalt {

// True when field 14 holds a saved contract (at least four "_").
bool HeeftBewaardContract(const QString& veld14);
// Voids board `spel` of line `lijn`: every row of the board that is not "NG" yet and holds
// no saved contract. The number of rows voided.
int LaatVervallen(modLeesCtrTbvWijz::CtrWTabelT& grid, int lijn, int spel);
// Restores the saved contract of every "NG" row of the board. The number of rows restored.
[[nodiscard]] int Herstel(modLeesCtrTbvWijz::CtrWTabelT& grid, int lijn, int spel);

}  // namespace modSpelVervalt
