#include "ArbScoreOpties.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace arbscoreopties_test {

// Which option holds a share, and which share a side's fourth option shows: the three
// offered shares have their own option and no fourth; every other share, the terminals'
// 100 and 0 and a director's 70 or 45 among them, has no option and is the fourth.
TEST(ArbScoreOpties, KeuzeEnEigenAandeel) {
    const struct {
        int aandeel;
        int keuze;
        std::optional<int> eigen;
    } gevallen[] = {
        {40, 0, std::nullopt}, {50, 1, std::nullopt}, {60, 2, std::nullopt}, {100, -1, 100},
        {0, -1, 0},            {70, -1, 70},          {30, -1, 30},          {45, -1, 45},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.aandeel);
        EXPECT_EQ(ArbScoreOpties::KeuzeVan(g.aandeel), g.keuze);
        EXPECT_EQ(ArbScoreOpties::EigenAandeel(g.aandeel), g.eigen);
    }
    // Without a split there is no fourth option.
    EXPECT_EQ(ArbScoreOpties::EigenAandeel(std::nullopt), std::nullopt);
}

}  // namespace arbscoreopties_test
