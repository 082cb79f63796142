#include "modGeometrie.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modOpstart.h"

#include <gtest/gtest.h>

namespace modGeometrie_test {

using namespace seatora;

TEST(modGeometrie, MatenVanHetBord) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    const Staat& st = t.st;
    EXPECT_NEAR(modGeometrie::HoogteNaTekenen(st, 100), 433, 1e-9);
    EXPECT_NEAR(modGeometrie::HoogteNaTekenen(st, 10, 200), 200, 1e-9);  // a low board fills the view
    EXPECT_EQ(modGeometrie::RasterLijnLengte(st, 37), 157);
    EXPECT_NEAR(modGeometrie::HoogteNaResize(st, 150), 637.5, 1e-9);
    EXPECT_EQ(modGeometrie::ScrollMaximum(637.5, 150), 488);
    EXPECT_EQ(modGeometrie::ScrollMaximum(100, 150), 0);
    EXPECT_NEAR(modGeometrie::StartHoogte(st), 426, 1e-9);
    EXPECT_NEAR(modGeometrie::StartBreedte(st), 147.2, 1e-9);
    EXPECT_NEAR(modGeometrie::FrameBreedteTwips(st), 10954.44, 1e-6);
}

TEST(modGeometrie, VensterIndeling) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    // The window keeps at least 9900 twips of height.
    EXPECT_EQ(modGeometrie::VensterHoogte(8000), 9900);
    EXPECT_EQ(modGeometrie::VensterHoogte(12000), 12000);

    const auto v = modGeometrie::Indeling(t.st, 11000);
    EXPECT_NEAR(v.frame4.links, 125, 1e-9);
    EXPECT_NEAR(v.frame4.boven, 850, 1e-9);
    EXPECT_NEAR(v.frame4.breedte, 10954.44, 1e-6);
    EXPECT_NEAR(v.frame4.hoogte, 11000 - 850 - 100, 1e-9);
    EXPECT_NEAR(v.bordLinksMm, 147.2, 1e-9);   // the board's scroll bar right of the board
    EXPECT_NEAR(v.lijstLinksMm, 152.2, 1e-9);  // the list right of that bar
    // The heading strip: 250 twips above the frame, as wide as the board.
    EXPECT_NEAR(v.koppen.boven, 600, 1e-9);
    EXPECT_NEAR(v.koppen.breedte, 56.7 * 147.2, 1e-6);
    // "Beschikbare spelers" over the list, ending at the list's scroll bar.
    EXPECT_NEAR(v.label1.breedte, 56.7 * 36, 1e-6);
    EXPECT_NEAR(v.label1.rechts(), 125 + 10954.44 - 56.7 * 5, 1e-6);
    EXPECT_NEAR(v.label1.boven, 620, 1e-9);
    // "Deze paren gaan naar de zitting." over the player columns.
    EXPECT_NEAR(v.label10.links, 39.2 * 56.7 + 125, 1e-6);
    EXPECT_NEAR(v.label10.breedte, 67.5 * 56.7, 1e-6);
    EXPECT_NEAR(v.label10.boven, 400, 1e-9);
    // The panels 100 twips right of the frame, 4400 wide: all inside the window's width.
    EXPECT_NEAR(v.rechtsLinks, 125 + 10954.44 + 100, 1e-6);
    EXPECT_LT(v.rechtsLinks + v.rechtsBreedte, modGeometrie::kVensterBreedte);

    // "Print" in the board's bottom right corner, its box 20 twips to the left.
    const auto knop = modGeometrie::PrintKnop(v, 900, 375);
    EXPECT_NEAR(knop.links, 147.2 * 56 + 125 - 900 - 100, 1e-6);
    EXPECT_NEAR(knop.onder(), v.frame4.onder() - 100, 1e-9);
    const auto vak = modGeometrie::PrintNaarSchermVak(knop, 1500, 250);
    EXPECT_NEAR(vak.rechts(), knop.links - 20, 1e-9);
    EXPECT_NEAR(vak.boven, knop.boven, 1e-9);
    // A window too low for the frame gives it no height rather than a negative one.
    EXPECT_EQ(modGeometrie::Indeling(t.st, 500).frame4.hoogte, 0);
}

}  // namespace modGeometrie_test
