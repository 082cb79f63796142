/*
 * Runs BerekenKampioenschap on small hand-made competitions and compares the resulting table with
 * averages, counts and ranks worked out beforehand. Opzet turns a short list of Invoer rows into a
 * filled Staat; a test may then change an option or a minimum before calculating. The last test
 * checks the two percentage conversions on their own.
 */
#include "modBereken.h"

#include "Melding.h"
#include "Staat.h"
#include "modTLM.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modbereken_test {

namespace {

// One session result in short form; `bum` stands last with a default so that ordinary rows can
// leave it out.
struct Invoer {
    const char* lijn;
    int a, b;
    const char* perc;
    int ronde, zitting, spellen;
    bool bum = false;
};

// `m` must be declared before `st`, because members are initialised in that order and `st` is
// constructed with it.
struct Opzet {
    tlm::TestMeldingen m;
    primavo::Staat st{m};
    Opzet(int R, int Z, int L, std::initializer_list<Invoer> invoer) {
        st.R = R;
        st.Z = Z;
        st.L = L;
        for (int r = 1; r <= R; ++r) st.RondeTabel.push_back({r, Z, Z, Z});
        // One more than the number of lines, since line A reads index 1. The leading blank also
        // checks that " 1" is read as 1.
        st.Minima.assign(static_cast<size_t>(L) + 1, QStringLiteral(" 1"));
        // Player numbers in the tests must stay below 300; number 7 is called "N7".
        st.SpelerNamen.assign(300, QString());
        for (int k = 1; k < 300; ++k) st.SpelerNamen[static_cast<size_t>(k)] = QStringLiteral("N%1").arg(k);
        for (const Invoer& i : invoer) {
            primavo::ZittingRegel e;
            e.lijn = i.lijn;
            e.sleutel = modTLM::MaakPaarSleutel(i.a, i.b);
            e.perc = i.perc;
            e.ronde = i.ronde;
            e.zitting = i.zitting;
            e.spellen = i.spellen;
            e.sleutelA = i.a;
            e.sleutelB = i.b;
            e.bum = i.bum ? QStringLiteral("BUM") : QString();
            st.ZittingRegels.push_back(e);
        }
    }
    // One text per row, such as "A:(2):55,500", so that order, rank and average are compared in
    // one go.
    QStringList rangen() const {
        QStringList r;
        for (const auto& u : st.UitslagTabel) r << u.lijn + ":" + u.rang + ":" + u.gemiddelde;
        return r;
    }
};

}  // namespace

// Plain: (52,35 + 60 + 48,1) / 3 = 53,483. Weighted by 24, 20 and 28 boards: 3803,2 / 72 = 52,822.
TEST(Kampioenschap, PlainAndWeightedAverages) {
    struct Geval { int gewogen; const char* gem; };
    for (const Geval g : {Geval{0, "53,483"}, Geval{1, "52,822"}}) {
        Opzet o(1, 3, 1, {{"A", 1, 2, "52,35", 1, 1, 24}, {"A", 1, 2, "60,00", 1, 2, 20}, {"A", 1, 2, "48,10", 1, 3, 28}});
        o.st.GewogenGemiddelde = g.gewogen;
        modBereken::BerekenKampioenschap(o.st);
        ASSERT_EQ(o.st.UitslagTabel.size(), 1u);
        EXPECT_EQ(o.st.UitslagTabel[0].gemiddelde, g.gem);
        EXPECT_EQ(o.st.UitslagTabel[0].aantal, "3");
        EXPECT_EQ(o.st.UitslagTabel[0].cellen, (std::vector<QString>{"52,350_24", "60,000_20", "48,100_28"}));
        EXPECT_EQ(o.st.UitslagTabel[0].paar, "N1 - N2");
    }
}

// Zero boards leave nothing to divide by, so the option falls back on (50 + 60) / 2.
TEST(Kampioenschap, WeightedWithoutBoardsTakesThePlainAverage) {
    Opzet o(1, 2, 1, {{"A", 1, 2, "50", 1, 1, 0}, {"A", 1, 2, "60", 1, 2, 0}});
    o.st.GewogenGemiddelde = 1;
    modBereken::BerekenKampioenschap(o.st);
    ASSERT_EQ(o.st.UitslagTabel.size(), 1u);
    EXPECT_EQ(o.st.UitslagTabel[0].gemiddelde, "55,000");
}

// Three pairs tie behind the leader, so they share (2) and the next pair is 5. Line B starts again
// at 1.
TEST(Kampioenschap, TiedAveragesShareTheFirstPlaceInBrackets) {
    Opzet o(1, 1, 2,
            {{"A", 1, 2, "55,5", 1, 1, 24}, {"A", 3, 4, "60", 1, 1, 24}, {"A", 5, 6, "55,5", 1, 1, 24},
             {"A", 7, 8, "50", 1, 1, 24}, {"A", 9, 10, "55,5", 1, 1, 24}, {"B", 11, 12, "55,5", 1, 1, 24}});
    modBereken::BerekenKampioenschap(o.st);
    EXPECT_EQ(o.rangen(), (QStringList{"A:1:60,000", "A:(2):55,500", "A:(2):55,500", "A:(2):55,500", "A:5:50,000",
                                       "B:1:55,500"}));
    // First appearance orders the tied pairs.
    EXPECT_EQ(o.st.UitslagTabel[1].paar, "N1 - N2");
    EXPECT_EQ(o.st.UitslagTabel[3].paar, "N9 - N10");

    // A second run on the same state also shows that the tables are rebuilt, not added to. The
    // pair of line B now joins the tie, after those of A, and the 50 drops to place 6.
    o.st.GemAlleLijnen = 1;
    modBereken::BerekenKampioenschap(o.st);
    EXPECT_EQ(o.rangen(), (QStringList{"A:1:60,000", "A:(2):55,500", "A:(2):55,500", "A:(2):55,500", "B:(2):55,500",
                                       "A:6:50,000"}));
}

// The pair is entered once as 1, 2 and once as 2, 1, yet must count as one partnership with two
// sessions: too few for " 3", just enough for "2".
TEST(Kampioenschap, MinimumPerLine) {
    struct Geval { const char* minimum; size_t rijen; };
    for (const Geval g : {Geval{" 3", 0}, Geval{"2", 1}, Geval{"1", 1}}) {
        Opzet o(1, 3, 1, {{"A", 1, 2, "52", 1, 1, 24}, {"A", 2, 1, "54", 1, 3, 24}});
        o.st.Minima[1] = g.minimum;
        modBereken::BerekenKampioenschap(o.st);
        ASSERT_EQ(o.st.UitslagTabel.size(), g.rijen) << g.minimum;
        // With a minimum of 3 the table is empty, so there is no first row to read.
        if (g.rijen) EXPECT_EQ(o.st.UitslagTabel[0].aantal, "2");
    }
}

// With BuiMed 0 the marked 40 is turned into a zero and the average stays 60; with 1 it counts and
// gives (60 + 40) / 2 = 50.
TEST(Kampioenschap, OutOfCompetitionAndZeroSessions) {
    for (int buiMed : {0, 1}) {
        Opzet o(2, 1, 1, {{"A", 1, 2, "60", 1, 1, 24}, {"A", 1, 2, "40", 2, 1, 24, true}});
        o.st.BuiMed = buiMed;
        modBereken::BerekenKampioenschap(o.st);
        ASSERT_EQ(o.st.UitslagTabel.size(), 1u);
        if (buiMed == 0) {
            EXPECT_EQ(o.st.ZittingRegels[1].perc, "0");
            EXPECT_EQ(o.st.UitslagTabel[0].cellen, (std::vector<QString>{"60,000_24", "-"}));
            EXPECT_EQ(o.st.UitslagTabel[0].gemiddelde, "60,000");
            EXPECT_EQ(o.st.UitslagTabel[0].aantal, "1");
        } else {
            EXPECT_EQ(o.st.UitslagTabel[0].gemiddelde, "50,000");
            EXPECT_EQ(o.st.UitslagTabel[0].aantal, "2");
        }
    }
    // A played session of 0 is treated the same way: it shows "-" and leaves both count and
    // average alone.
    Opzet nul(1, 2, 1, {{"A", 1, 2, "0", 1, 1, 24}, {"A", 1, 2, "62,5", 1, 2, 24}});
    modBereken::BerekenKampioenschap(nul.st);
    ASSERT_EQ(nul.st.UitslagTabel.size(), 1u);
    EXPECT_EQ(nul.st.UitslagTabel[0].cellen, (std::vector<QString>{"-", "62,500_24"}));
    EXPECT_EQ(nul.st.UitslagTabel[0].aantal, "1");
    // Nothing but zeros gives count 0, and such a pair gets no row even with a minimum of 1.
    Opzet alleenNul(1, 1, 1, {{"A", 1, 2, "0", 1, 1, 24}});
    modBereken::BerekenKampioenschap(alleenNul.st);
    EXPECT_TRUE(alleenNul.st.UitslagTabel.empty());
}

// Per line the pair has two separate results. Over all lines they merge to (60 + 50) / 2 = 55,
// shown under A because that entry came first.
TEST(Kampioenschap, SamePlayersInTwoLines) {
    Opzet o(2, 1, 2, {{"A", 1, 2, "60", 1, 1, 24}, {"B", 2, 1, "50", 2, 1, 24}, {"A", 3, 4, "40", 1, 1, 24}});
    modBereken::BerekenKampioenschap(o.st);
    EXPECT_EQ(o.rangen(), (QStringList{"A:1:60,000", "A:2:40,000", "B:1:50,000"}));
    o.st.GemAlleLijnen = 1;
    modBereken::BerekenKampioenschap(o.st);
    EXPECT_EQ(o.rangen(), (QStringList{"A:1:55,000", "A:2:40,000"}));
    EXPECT_EQ(o.st.UitslagTabel[0].aantal, "2");
}

// No entries must pass through sorting and ranking without a row being read.
TEST(Kampioenschap, EmptyEntriesGiveAnEmptyResult) {
    Opzet o(1, 1, 1, {});
    modBereken::BerekenKampioenschap(o.st);
    EXPECT_TRUE(o.st.UitslagTabel.empty());
}

// The padding keeps two integer digits at least; 100 keeps its three.
TEST(Kampioenschap, Thousandths) {
    EXPECT_EQ(modBereken::PercNaarDuizendsten("52,350"), 52350.0f);
    EXPECT_EQ(modBereken::PercNaarDuizendsten(""), 0.0f);
    EXPECT_EQ(modBereken::VastePerc(5.5), "05,500");
    EXPECT_EQ(modBereken::VastePerc(0), "00,000");
    EXPECT_EQ(modBereken::VastePerc(100), "100,000");
}

}  // namespace modbereken_test
