/*
 * Checks the chart and the listings on small hand-made event lists put straight into the Staat of
 * a test machine. Each list begins with a filler element, because the functions count from 1, and
 * the expected values follow from the few ticks given.
 */
#include "TestMachine.h"
#include "modGrafieken.h"

#include <gtest/gtest.h>

namespace modgrafieken_test {

using namespace zorkan;

TEST(OpenerGrafiek, SchaalMerkenEnBalken) {
    TestMachine t({}, false);
    // Each row holds tick, state (1 is open) and track. The span is 6000 - 1000 = 5000 ms over 700
    // - 40 = 660 pixels.
    t.st.OpenerRegels = {{}, {1000, 0, 0}, {1200, 1, 4}, {1500, 0, 4}, {6000, 0, 5}};
    const auto g = modGrafieken::BerekenOpenerGrafiek(t.st, 700, 400, u',');
    ASSERT_FALSE(g.leeg);
    EXPECT_FLOAT_EQ(static_cast<float>(5000.0 / 660.0), static_cast<float>(g.q));
    ASSERT_EQ(5u, g.seconden.size());
    EXPECT_EQ("1,0s", g.seconden.front().second);
    EXPECT_EQ("5,0s", g.seconden.back().second);
    EXPECT_EQ("vak 1 (1)", g.bandnamen[0]);
    EXPECT_EQ(1, g.merken[10].soort);  // 1000 ms
    EXPECT_EQ(2, g.merken[5].soort);   // 500 ms
    // the camera band's closing row (track 5) uses the opening stored for any track
    ASSERT_EQ(2u, g.balken.size());
    // Track 5 is handled first, so the bar of compartment 1, on track 4, comes second.
    EXPECT_EQ(4, g.balken[1].spoor);
    EXPECT_EQ(4 * g.b, g.balken[1].hoogte);
    EXPECT_EQ(static_cast<int>(std::lround(300 / g.q)), g.balken[1].breedte);
    // a span of more than 32 s is drawn whole
    t.st.OpenerRegels = {{}, {0, 0, 0}, {40000, 0, 5}};
    const auto lang = modGrafieken::BerekenOpenerGrafiek(t.st, 700, 400, u',');
    EXPECT_EQ(40u, lang.seconden.size());
    EXPECT_EQ("40,0s", lang.seconden.back().second);
    // Two events on the same tick span no time, so the chart counts as empty.
    t.st.OpenerRegels = {{}, {5, 0, 0}, {5, 1, 4}};
    EXPECT_TRUE(modGrafieken::BerekenOpenerGrafiek(t.st, 700, 400, u',').leeg);
}

TEST(TijdsVerdeling, LijstenEnLaatheid) {
    TestMachine t({}, false);
    EXPECT_EQ("Er is niets te tonen", modGrafieken::ToonAlleRegels(t.st, false));
    t.st.TVtick = {0, 100, 105, 130};
    t.st.TVaktie = {"", "Leescamera: Begin(1)", "Doe_NOZW: Begin", "VAK-1 open (1) K2"};
    const QString alles = modGrafieken::ToonAlleRegels(t.st, false);
    EXPECT_TRUE(alles.startsWith("Regel\tTick\tVerschil\tAktie\r\n" + QString(100, u'-') + "\r\n1\t100\t\tLeescamera: Begin(1)\r\n"));
    EXPECT_FALSE(alles.contains("Doe_NOZW"));
    // 25 is 130 - 105: the difference runs from the left-out second entry, not from the first.
    EXPECT_TRUE(alles.contains("3\t130\t25\tVAK-1 open (1) K2"));
    // Both words occur in the last entry, which therefore appears twice, the second time with
    // difference 0.
    const QString sel = modGrafieken::ToonSelectieRegels(t.st, {"OPEN", "VAK-1"});
    EXPECT_TRUE(sel.contains("1\t130\t\tVAK-1 open (1) K2\r\n2\t130\t0\tVAK-1 open (1) K2"));
    EXPECT_DOUBLE_EQ(1.0, modGrafieken::LaatheidStraal(30));
    // Exactly 10 ms late still gives no circle.
    EXPECT_DOUBLE_EQ(0.0, modGrafieken::LaatheidStraal(10));
}

}  // namespace modgrafieken_test
