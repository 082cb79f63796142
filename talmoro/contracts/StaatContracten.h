#pragma once
// State of contract entry: the entry grid of the whole session and the line shown in the
// contract window. Both outlive the window, so the grid keeps what was typed while it is
// closed, and a choice of session starts again on the first line.

#include "modLeesCtrTbvWijz.h"

namespace talmoro {

struct StaatContracten {
    modLeesCtrTbvWijz::CtrWTabelT CtrWTabel;
    int ActieveCtrLijn = 0;   // line number 1..26 shown in the contract window; 0 at start
};

}  // namespace talmoro
