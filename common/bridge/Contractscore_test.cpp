/*
 * Compares the scores of made and defeated contracts with a table of expected values, then checks
 * vulnerability, the IMP bounds and the conversion to IMPs on and just past a bound.
 */
#include "Contractscore.h"

#include <gtest/gtest.h>

namespace contractscore_test {

struct ScoreGeval {
    int niveau;
    const char* kleur;
    int doublet;
    const char* resultaat;
    int kwetsbaar;
    int score;
};

TEST(Contractscore, GemaaktEnDown) {
    const ScoreGeval gevallen[] = {
        {4, "S", 0, "C", 0, 420},     {1, "H", 1, "+1", 0, 260},  {3, "SA", 0, "C", 1, 600},
        {7, "SA", 2, "C", 1, 2980},   {2, "K", 0, "+2", 0, 130},  {6, "R", 0, "C", 0, 920},
        {3, "S", 0, "-1", 0, -50},    {3, "S", 1, "-3", 0, -500}, {3, "S", 1, "-3", 1, -800},
        {1, "H", 2, "-1", 1, -400},   {4, "H", 1, "-4", 0, -800}, {4, "H", 0, "+2", 0, 480},
    };
    for (const auto& g : gevallen) {
        const QString r = QString::fromLatin1(g.resultaat);
        // The sign of the result picks the function, so niveau and kleur play no part in a down
        // case.
        const int s = r.startsWith(u'-') ? tlm::DownScore(r, g.doublet, g.kwetsbaar)
                                         : tlm::ContractScore(g.niveau, QString::fromLatin1(g.kleur), g.doublet, r, g.kwetsbaar);
        // The case's values are printed on failure, because all cases share this one line.
        EXPECT_EQ(s, g.score) << g.niveau << g.kleur << g.doublet << g.resultaat << g.kwetsbaar;
    }
}

TEST(Contractscore, KwetsbaarheidEnImpSchaal) {
    EXPECT_EQ(tlm::IsKwetsbaar(1, "NZ"), 0);
    EXPECT_EQ(tlm::IsKwetsbaar(2, "NZ"), 1);
    EXPECT_EQ(tlm::IsKwetsbaar(16, "OW"), 1);
    EXPECT_EQ(tlm::IsKwetsbaar(18, "NZ"), 1);  // board 17 starts the cycle again
    EXPECT_EQ(tlm::IsKwetsbaar(0, "NZ"), 0);
    // These two entries must be gone afterwards: appending would give a size of 28.
    std::vector<int> schaal{1, 2};
    tlm::VulImpSchaal(schaal);
    ASSERT_EQ(schaal.size(), 26u);
    EXPECT_EQ(schaal[1], 10);
    EXPECT_EQ(schaal[25], 10000);
    EXPECT_EQ(tlm::ImpsVan(10), 0);
    EXPECT_EQ(tlm::ImpsVan(-420), -9);
    // 420 is itself the upper bound for 9 IMPs, so one point more moves to 10.
    EXPECT_EQ(tlm::ImpsVan(421), 10);
    EXPECT_EQ(tlm::ImpsVan(20000), 24);
}

}  // namespace contractscore_test
