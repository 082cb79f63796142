#pragma once
// State of contract scoring and session results.

#include "Tabellen.h"

namespace talmoro {

struct StaatScore {
};

}  // namespace talmoro