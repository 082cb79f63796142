/*
 * Checks the chain arithmetic and the console call. TestStaat supplies the state and records
 * process starts in t.processen, so the second test can compare program, arguments, working folder
 * and flags with what StartConsole passed on.
 */
#include "TestStaat.h"
#include "modPlintoRun.h"

#include <gtest/gtest.h>

namespace modplintorun_test {

using namespace seatora;

TEST(modPlintoRun, Ketens) {
    // (3 - 1) x 4 + 1 = 9; as the first line of its session it looks back to the fourth line of
    // session 2.
    auto k = modPlintoRun::RankingKeten(3, 1, 4);
    EXPECT_EQ(k.sessieNr, 9);
    EXPECT_EQ(k.exportNaam, "R03A");
    EXPECT_EQ(k.vorigeExportNaam, "R02D");
    EXPECT_FALSE(k.eersteScript);
    k = modPlintoRun::RankingKeten(3, 2, 4);
    EXPECT_EQ(k.vorigeExportNaam, "R03A");
    // Number 1 of the chain has nothing to replay, so the previous name stays empty.
    k = modPlintoRun::RankingKeten(1, 1, 4);
    EXPECT_TRUE(k.eersteScript);
    EXPECT_EQ(k.vorigeExportNaam, "");
    // In a round the letter stays the same and the session alone steps back, from C03B to C02B.
    k = modPlintoRun::RondeKeten(3, 'B');
    EXPECT_EQ(k.sessieNr, 3);
    EXPECT_EQ(k.exportNaam, "C03B");
    EXPECT_EQ(k.vorigeExportNaam, "C02B");
    EXPECT_TRUE(modPlintoRun::RondeKeten(1, 'B').eersteScript);
}

TEST(modPlintoRun, ArgumentenEnStart) {
    TestStaat t;
    t.st.BinMap = t.pad("bin");
    t.st.PlintoMap = t.pad("Plinto");
    QDir().mkpath(t.st.PlintoMap);
    // Logging off: a competition round still logs at level 2, a ranking competition not.
    auto a = modPlintoRun::ConsoleArgumenten(t.st, "Winter_Ronde2", "B", "C03B", true);
    EXPECT_EQ(a, QStringList({"-q", "Winter_Ronde2/B/C03B.vvv", "-f", "plinto.log", "-v", "2"}));
    EXPECT_EQ(modPlintoRun::ConsoleArgumenten(t.st, "Winter", "A", "R01A", false), QStringList({"-q", "Winter/A/R01A.vvv"}));
    // With logging switched on the level comes from the settings, also outside a competition
    // round.
    t.st.LogboekAan = 1;
    t.st.LogboekNiveau = 1;
    EXPECT_EQ(modPlintoRun::ConsoleArgumenten(t.st, "Winter", "A", "R01A", false),
              QStringList({"-q", "Winter/A/R01A.vvv", "-f", "plinto.log", "-v", "1"}));
    // Level 5 lies outside 0..2: the log file is still named, but no -v follows.
    t.st.LogboekNiveau = 5;
    EXPECT_EQ(modPlintoRun::ConsoleArgumenten(t.st, "Winter", "A", "R01A", false),
              QStringList({"-q", "Winter/A/R01A.vvv", "-f", "plinto.log"}));

    // The list a still holds the competition arguments built first, and it must arrive at the
    // process service unchanged.
    const auto r = modPlintoRun::StartConsole(t.st, a);
    EXPECT_TRUE(r.gestart);
    ASSERT_EQ(t.processen.starts.size(), 1u);
    EXPECT_EQ(t.processen.starts[0].programma, t.pad("bin/plintoconsole"));
    EXPECT_EQ(t.processen.starts[0].argumenten, a);
    EXPECT_EQ(t.processen.starts[0].werkmap, t.st.PlintoMap);
    // Hidden is the outcome for any ToonOptimaliseerActies other than 1, and this test does not
    // set it.
    EXPECT_TRUE(t.processen.starts[0].verborgen);
    EXPECT_TRUE(t.processen.starts[0].wachten);
}

}  // namespace modplintorun_test
