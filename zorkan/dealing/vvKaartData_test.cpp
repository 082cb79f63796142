/*
 * Checks the card set parser from the built-in texts through to the numbers in KXa and
 * SymbPositie. Most tests choose a set through actief; those that expect a failure fill the table
 * themselves, spoil one cell or the camera position, and look at the result, KaartsoortNr and the
 * messages.
 */
#include "vvKaartData.h"

#include "Melding.h"

#include <gtest/gtest.h>

namespace vvKaartData_test {

using zorkan::KaartType;

// Its messages are dropped on return, so a test that inspects them has to make its own
// TestMeldingen.
KaartType actief(int set, const QString& machine = QStringLiteral("ZKR-SIM"), const QString& positie = QStringLiteral("R")) {
    KaartType kt;
    tlm::TestMeldingen m;
    vvKaartData::VulKaartData(kt, machine);
    EXPECT_EQ(vvKaartData::Initieer_GekozenKaartsoort(kt, set, positie, m), 0);
    return kt;
}

TEST(KaartData, AllFourBuiltInSetsParse) {
    for (int set = 1; set <= 4; ++set) {
        const KaartType kt = actief(set);
        EXPECT_EQ(kt.KaartsoortNr, set);
        EXPECT_GT(kt.SymbPositie.A, 0.0f);
        for (int r = 2; r <= 14; ++r) EXPECT_GT(kt.letterBreedte(r), 0.0f) << set << " " << r;
        // Not "greater than": a list may open with a light point, as suit 17 of set 1 does with
        // "0.6-1#", stored as -0.6.
        for (int c = 16; c <= 19; ++c) EXPECT_NE(kt.KXa[static_cast<size_t>(c)][1], 0.0f);
        for (int c = 16; c <= 19; ++c) EXPECT_GT(kt.letterOffset(c), 0.0f);
    }
}

TEST(KaartData, DuplimateRankTwo) {
    const KaartType kt = actief(2);
    EXPECT_EQ(kt.Dimregels[2], QStringLiteral("8.9"));
    const float verwacht[] = {0.3f, -2, 0.3f, -1, 0.3f, 0, 0.3f, 1, 0.3f, 2.4f};
    for (size_t i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(kt.KXa[2][i + 1], verwacht[i]);
    // Five points fill entries 1 to 10, so entry 11 is the first untouched one.
    EXPECT_EQ(kt.KXa[2][11], 0.0f);
    EXPECT_EQ(kt.Dimregels[21], QStringLiteral("0.4"));
    EXPECT_EQ(kt.Label45, QStringLiteral("Poging(3):"));
}

TEST(KaartData, LightPointNegatedAndMinusZero) {
    const KaartType kt = actief(1);
    // rank 5: "...|5.5-2.3|3.7-0#|..." is point 6
    EXPECT_FLOAT_EQ(kt.KXa[5][11], -3.7f);
    EXPECT_FLOAT_EQ(kt.KXa[5][12], 0.0f);
    // rank 4: "2.6--0" is point 3
    EXPECT_FLOAT_EQ(kt.KXa[4][5], 2.6f);
    // The text "-0" may give a negative zero, which this comparison takes as equal to 0.
    EXPECT_FLOAT_EQ(kt.KXa[4][6], 0.0f);
}

TEST(KaartData, SymbolLineByMachine) {
    struct Geval {
        int set;
        const char* machine;
        int J;
        // With J, these are the fields in which the three machine-dependent lines differ.
        float C, D, G1, G3, E1;
    } gevallen[] = {
        {1, "ZKR102", -7, 3.5f, 4.5f, 10, 4.5f, 2.3f},
        {1, "ZKR101", -2, 3.5f, 4.5f, 10, 4.5f, 2.3f},
        {4, "ZKR102", -7, 3.5f, 4.5f, 10, 4.5f, 2.3f},
        {4, "ZKR101", -2, 6.5f, 5.5f, 14, 7, 3.0f},
        {4, "zkr102", -2, 6.5f, 5.5f, 14, 7, 3.0f},
    };
    for (const Geval& g : gevallen) {
        const KaartType kt = actief(g.set, QLatin1String(g.machine));
        EXPECT_EQ(kt.SymbPositie.J, g.J) << g.machine;
        EXPECT_FLOAT_EQ(kt.SymbPositie.C, g.C);
        EXPECT_FLOAT_EQ(kt.SymbPositie.D, g.D);
        EXPECT_FLOAT_EQ(kt.SymbPositie.G1, g.G1);
        EXPECT_FLOAT_EQ(kt.SymbPositie.G3, g.G3);
        EXPECT_FLOAT_EQ(kt.SymbPositie.E1, g.E1);
    }
}

TEST(KaartData, SymbolLineElements) {
    // One object serves all cases, so H has to change from 1 to -1 on the last of them.
    KaartType kt;
    struct Geval {
        const char* regel;
        int H;
    } h[] = {{"H=bno|", 1}, {"H=BNO |", 1}, {"H=Bno1|", -1}};
    for (const Geval& g : h) {
        QString r = QLatin1String(g.regel);
        EXPECT_TRUE(vvKaartData::Haal_SymbPositie(kt, r));
        EXPECT_EQ(kt.SymbPositie.H, g.H) << g.regel;
        EXPECT_TRUE(r.isEmpty());
    }
    // The marked A and the unknown X are passed over, and "rest" stays because no "|" closes it.
    QString r = QStringLiteral("A=16|A=17.1?|X=5|B=2|rest");
    EXPECT_TRUE(vvKaartData::Haal_SymbPositie(kt, r));
    EXPECT_FLOAT_EQ(kt.SymbPositie.A, 16);
    EXPECT_FLOAT_EQ(kt.SymbPositie.B, 2);
    EXPECT_EQ(r, QStringLiteral("rest"));
    r = QStringLiteral("A17.1|");
    EXPECT_FALSE(vvKaartData::Haal_SymbPositie(kt, r));
}

TEST(KaartData, LineWithoutEqualsUndoesTheChoice) {
    KaartType kt;
    tlm::TestMeldingen m;
    vvKaartData::VulKaartData(kt, QStringLiteral("X"));
    // Set 2 reads row 12, so this replaces its symbol line; A is taken before the second element
    // fails.
    kt.KaartsoortTabel[1][12] = QStringLiteral("A=16|A17.1|");
    EXPECT_EQ(vvKaartData::Initieer_GekozenKaartsoort(kt, 2, QStringLiteral("R"), m), 0);
    EXPECT_EQ(kt.KaartsoortNr, 0);
    EXPECT_TRUE(m.getoond.empty());
}

TEST(KaartData, ReferenceWidthZeroIsRefused) {
    KaartType kt;
    tlm::TestMeldingen m;
    vvKaartData::VulKaartData(kt, QStringLiteral("X"));
    // This line parses, so the refusal comes from the check on A and, unlike a broken line,
    // returns 1 with a message.
    kt.KaartsoortTabel[1][12] = QStringLiteral("A=0|I=3|");
    EXPECT_EQ(vvKaartData::Initieer_GekozenKaartsoort(kt, 2, QStringLiteral("R"), m), 1);
    EXPECT_EQ(kt.KaartsoortNr, 0);
    ASSERT_EQ(m.getoond.size(), 1u);
}

TEST(KaartData, CameraOnTheLeftFindsNoRowsAndStops) {
    KaartType kt;
    tlm::TestMeldingen m;
    vvKaartData::VulKaartData(kt, QStringLiteral("X"));
    // Row 11 becomes the empty row 1, so the message opens with its line break instead of a list
    // text.
    EXPECT_EQ(vvKaartData::Initieer_GekozenKaartsoort(kt, 1, QStringLiteral("L"), m), 1);
    ASSERT_EQ(m.getoond.size(), 1u);
    EXPECT_EQ(m.getoond[0].tekst, QStringLiteral("\r\nHet eerste getal in dimregel 2 klopt niet, of de dubbele punt ontbreekt!\r\n"));
}

TEST(KaartData, FailedParseKeepsTheListsBefore) {
    KaartType kt;
    tlm::TestMeldingen m;
    vvKaartData::VulKaartData(kt, QStringLiteral("X"));
    // Columns are parsed in rising order: 4 is already cut and stored, 5 stops the run and 6 is
    // not reached.
    kt.KaartsoortTabel[5][12] = QStringLiteral("geen tilde|");
    EXPECT_EQ(vvKaartData::Initieer_GekozenKaartsoort(kt, 2, QStringLiteral("R"), m), 1);
    EXPECT_EQ(kt.Dimregels[4], QStringLiteral("9"));
    EXPECT_FLOAT_EQ(kt.KXa[4][1], 2.9f);
    EXPECT_EQ(kt.KXa[6][1], 0.0f);
}

}  // namespace vvKaartData_test
