#pragma once
// State of the session store kept by the routines of this module.

#include "Tabellen.h"

namespace talmoro {

struct StaatZitting {
};

}  // namespace talmoro