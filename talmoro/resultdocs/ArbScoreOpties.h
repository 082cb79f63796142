#pragma once
// The options of the arbitral score dialog, apart from its window: each side chooses 40, 50
// or 60 percent, and a current split whose share is none of these shows that share as the
// side's fourth option.
//
//     ArbScoreOpties::KeuzeVan(60);        // 2: the third option
//     ArbScoreOpties::KeuzeVan(100);       // -1: no option holds it
//     ArbScoreOpties::EigenAandeel(100);   // 100: shown as the fourth option

#include <array>
#include <optional>

namespace ArbScoreOpties {

// The shares the options of a side stand for, in their order.
inline constexpr std::array<int, 3> kAandelen{40, 50, 60};

// The option (0 = 40 %, 1 = 50 %, 2 = 60 %) that holds the share; -1 for any other share.
int KeuzeVan(int aandeel);

// The share a side's fourth option shows for the current split's share: that share when none
// of the three options holds it; nothing when one does or when there is no split.
std::optional<int> EigenAandeel(std::optional<int> aandeel);

}  // namespace ArbScoreOpties
