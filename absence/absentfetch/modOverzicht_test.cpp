#include "modOverzicht.h"

#include <gtest/gtest.h>

namespace modOverzicht_test {

using namespace absentfetch::modOverzicht;

TEST(modOverzicht, BladHoogteKrimptDeRegels) {
    const struct {
        int dagen, meldingen;
        double rij, afstand, hoogte;
        int punten;
    } gevallen[] = {
        // Within 4200 mm nothing changes: 2 dates of 10 notices.
        {2, 20, 5.5, 8, 2 * 26.5 + 20 * 5.5 + 8 + 12, 12},
        // 800 notices: 4438.5 mm, one step down to 5.2 mm gives 4198.5 mm, type size 12.
        {1, 800, 5.2, 3, 4198.5, 12},
        // Three steps (4.6 mm): type size 10.
        {1, 880, 4.6, 3, 26.5 + 880 * 4.6 + 12, 10},
        // Seven steps (3.4 mm): type size 8.
        {1, 1200, 3.4, 3, 26.5 + 1200 * 3.4 + 12, 8},
        // The rows stop at 3 mm and the sheet grows instead of the rows vanishing.
        {3, 5000, 3.0, 3, 3 * 26.5 + 5000 * 3.0 + 2 * 3 + 12, 8},
    };
    for (const auto& g : gevallen) {
        auto ind = BladIndelingInstellen();
        const double h = BerekenBladHoogte(ind, g.dagen, g.meldingen);
        EXPECT_DOUBLE_EQ(ind.regelHoogte, g.rij) << g.meldingen;
        EXPECT_DOUBLE_EQ(ind.blokAfstand, g.afstand) << g.meldingen;
        EXPECT_NEAR(h, g.hoogte, 1e-6) << g.meldingen;
        EXPECT_EQ(ind.lettergrootte, g.punten) << g.meldingen;
    }
    // 800 notices start at 4438.5 mm.
    EXPECT_DOUBLE_EQ(afmelding::OverzichtTekening::OverzichtHoogte(1, 800, BladIndelingInstellen()), 4438.5);
}

TEST(modOverzicht, VensterHoogtePerOptie) {
    const struct {
        bool a;
        double blad;
        int boven, hoogte;
    } gevallen[] = {
        {false, 100, 100, 10820},  // B or C: nearly the screen
        {true, 100, 1525, 7770},   // A: fitted to a 100 mm sheet, centred
        {true, 200, 0, 10820},     // A: more than the screen holds
        {true, 50, 2410, 6000},    // A: raised to the minimum height
    };
    for (const auto& g : gevallen) {
        const VensterMaat m = VensterHoogte(g.a, g.blad, 11520);
        EXPECT_EQ(m.boven, g.boven) << g.blad;
        EXPECT_EQ(m.hoogte, g.hoogte) << g.blad;
    }
}

}  // namespace modOverzicht_test
