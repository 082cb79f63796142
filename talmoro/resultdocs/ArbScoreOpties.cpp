/*
 * Finds the option of a share by a linear search; EigenAandeel uses the same search, so the two
 * cannot disagree.
 */
#include "ArbScoreOpties.h"

namespace ArbScoreOpties {

int KeuzeVan(int aandeel) {
    for (int i = 0; i < static_cast<int>(kAandelen.size()); ++i)
        if (kAandelen[i] == aandeel) return i;
    return -1;
}

std::optional<int> EigenAandeel(std::optional<int> aandeel) {
    if (aandeel && KeuzeVan(*aandeel) < 0) return aandeel;
    return std::nullopt;
}

}  // namespace ArbScoreOpties
