/*
 * Pins the conversion of an IMP difference to victory points: the texts ImpNaarWP returns, the
 * shape of the table behind it and the list of board counts. Several cases sit on both sides of a
 * column edge, so a shifted limit shows up as another score.
 */
#include "modImpWp.h"

#include <gtest/gtest.h>

namespace modimpwp_test {

using namespace quadrilo;

struct WpGeval {
    int spellen;
    int imps;
    int wedstrijd;
    const char* wp;
};

TEST(modImpWp, ImpNaarWP) {
    // 8 IMPs give 13 - 7 over 12 boards but 12 - 8 over 13, where the next column starts. 10 IMPs
    // over 24 boards give 14 - 6 for match 2, because the count is ignored there.
    const WpGeval gevallen[] = {
        {12, 8, 1, "13 - 7"},  {12, -8, 1, "7 - 13"}, {12, 7, 1, "12 - 8"},  {6, 1, 1, "11 - 9"},
        {0, 3, 1, "12 - 8"},   {0, -1, 1, "9 - 11"},  {16, -45, 1, "1 - 19"}, {32, 77, 1, "20 - 0"},
        {32, 999, 1, "20 - 0"}, {24, 10, 2, "14 - 6"}, {24, 10, 1, "12 - 8"}, {33, 5, 1, "0 - 0"},
        {12, 1000, 1, "0 - 0"}, {33, 0, 1, "10 - 10"}, {13, 8, 1, "12 - 8"},  {12, 0, 1, "10 - 10"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(modImpWp::ImpNaarWP(g.imps, g.wedstrijd, g.spellen), g.wp) << g.spellen << " " << g.imps;
    for (int c = 0; c <= 32; ++c) EXPECT_EQ(modImpWp::ImpNaarWP(0, 1, c), "10 - 10") << c;
}

TEST(modImpWp, TabelStijgtEnTeltOpTot20) {
    for (int c = 1; c <= 11; ++c) {
        // For c = 1 this also needs the unused entry 0 to lie below the first limit.
        EXPECT_LT(modImpWp::WPKolomGrenzen()[static_cast<size_t>(c - 1)], modImpWp::WPKolomGrenzen()[static_cast<size_t>(c)]);
        for (int r = 2; r <= 11; ++r) EXPECT_LT(modImpWp::WPImpGrens(r - 1, c), modImpWp::WPImpGrens(r, c));
    }
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(modImpWp::WPPunten(r, 1) + modImpWp::WPPunten(r, 2), 20);
}

TEST(modImpWp, Spellenlijst) {
    const QStringList l = modImpWp::WPLijst();
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l.first(), "6 spellen");
    EXPECT_EQ(l.last(), "30 t/m 32 spellen");
    EXPECT_EQ(l[modImpWp::WPLijstIndex(16)], "15 t/m 17 spellen");   // 8 a round, two rounds
    EXPECT_EQ(l[modImpWp::WPLijstIndex(12)], "11 t/m 12 spellen");   // 6 a round
    EXPECT_EQ(l[modImpWp::WPLijstIndex(18)], "18 t/m 21 spellen");   // one match of 9 a round
    EXPECT_EQ(modImpWp::WPLijstIndex(33), -1);
}

}  // namespace modimpwp_test
