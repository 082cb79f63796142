#pragma once
// State of contract entry: the entry grid of the whole session and the line shown in the
// contract window. Both outlive the window, so the grid keeps what was typed while it is
// closed, and a choice of session starts again on the first line.

#include "modLeesCtrTbvWijz.h"

namespace talmoro {

struct StaatContracten {
    modLeesCtrTbvWijz::CtrWTabelT CtrWTabel;
    // The contracts file as the grid was read from it or last written to it: a save writes
    // onto the file as it is then, keeping what another program wrote in it meanwhile.
    modLeesCtrTbvWijz::CtrWBasisT CtrWBasis;
    int ActieveCtrLijn = 0;   // line number 1..26 shown in the contract window; 0 at start

    // The session import from a terminal database: the folder and file name of the chosen
    // database, the session name the last import read (handed back on "Terug"), whether
    // the chosen database is of the newer federation program (or Bridge-It 5), and whether
    // the team choice was used. They keep their values for the program's run.
    QString BWSmap;
    QString BWSbestandsnaam;
    QString BWSzitNaam;
    int CustomParen = 0;
    int VTkeuze = 0;
};

}  // namespace talmoro
