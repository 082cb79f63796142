#include "modGeometrie.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modOpstart.h"

#include <gtest/gtest.h>

#include <cmath>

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
    // The panels 100 twips right of the frame, 4600 wide: all inside the window's width.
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

TEST(modGeometrie, BordNaEenResize) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    // 150 rows: the rows plus 3 mm; in a 150 mm view the bar runs to 488 (487.5, halves to even).
    t.st.BordTabel.maak(150);
    EXPECT_NEAR(modGeometrie::BordHoogteNaResize(t.st, 433, 150), 637.5, 1e-9);
    EXPECT_EQ(modGeometrie::ScrollMaximum(modGeometrie::BordHoogteNaResize(t.st, 433, 150), 150), 488);
    // The board's top margin counts too.
    t.st.BordLinks = 2;
    EXPECT_NEAR(modGeometrie::BordHoogteNaResize(t.st, 433, 150), 639.5, 1e-9);
    t.st.BordLinks = 0;
    // A low board fills the view; its bar has nothing to scroll.
    t.st.BordTabel.maak(10);
    EXPECT_NEAR(modGeometrie::BordHoogteNaResize(t.st, 52.3, 200), 200, 1e-9);
    EXPECT_EQ(modGeometrie::ScrollMaximum(200, 200), 0);
    // An empty table keeps the height the board had (the empty grid), never below the view.
    t.st.BordTabel.maak(0);
    EXPECT_NEAR(modGeometrie::BordHoogteNaResize(t.st, 426, 150), 426, 1e-9);
    EXPECT_NEAR(modGeometrie::BordHoogteNaResize(t.st, 426, 500), 500, 1e-9);
}

TEST(modGeometrie, HoekKnopEnZittingKeuze) {
    // 120 twips from the inner right and bottom edges.
    const auto hoek = modGeometrie::RechtsOnder(15900, 12000, 2600, 375);
    EXPECT_NEAR(hoek.links, 15900 - 2600 - 120, 1e-9);
    EXPECT_NEAR(hoek.boven, 12000 - 375 - 120, 1e-9);
    // The session chooser 120 from the right edge, its caption 100 left of it.
    const auto keuze = modGeometrie::ZittingKeuze(15900, 40, 3000, 315);
    EXPECT_NEAR(keuze.rechts(), 15900 - 120, 1e-9);
    const auto kop = modGeometrie::ZittingKeuzeKop(keuze, 1200, 195);
    EXPECT_NEAR(kop.rechts(), keuze.links - 100, 1e-9);
}

TEST(modGeometrie, PanelenRechtsVanHetBord) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    const auto v = modGeometrie::Indeling(t.st, 13000);
    modGeometrie::Paneelmaten m;
    m.frame2Breedte = 2700;
    m.frame2Hoogte = 2600;
    m.label9Hoogte = 200;
    m.volgordeHoogte = 350;
    m.frame3Hoogte = 1900;
    m.frame6Hoogte = 2500;
    m.frame1Breedte = 1300;
    m.frame1Hoogte = 1200;
    m.toelichtingBreedte = 1100;
    m.help1Breedte = 800;
    m.instellingenBreedte = 1150;
    m.knopHoogte = 330;
    m.frame9Hoogte = 800;
    const auto p = modGeometrie::Panelen(v, m);
    const double links = 125 + 10954.44 + 100;
    // "SpelerGroepen" 100 above the board frame; the line information beside it, to the
    // panels' right edge; "Wijzigen" and "Akkoord" 100 above its bottom.
    EXPECT_NEAR(p.frame2.links, links, 1e-6);
    EXPECT_NEAR(p.frame2.boven, 750, 1e-9);
    EXPECT_NEAR(p.lijnInfo.links, links + 2700 + 100, 1e-6);
    EXPECT_NEAR(p.lijnInfo.rechts(), links + 4600, 1e-6);
    EXPECT_NEAR(p.label9.links, p.lijnInfo.links, 1e-9);
    EXPECT_NEAR(p.volgordeBoven, 750 + 2600 - 350 - 100, 1e-9);
    // "Paren ophalen" 140 under it, 4600 wide; "Verwerken van de spelers" 10 under that.
    EXPECT_NEAR(p.frame3.links, links, 1e-6);
    EXPECT_NEAR(p.frame3.boven, 750 + 2600 + 140, 1e-9);
    EXPECT_NEAR(p.frame3.breedte, 4600, 1e-9);
    EXPECT_NEAR(p.frame6.boven, p.frame3.onder() + 10, 1e-9);
    EXPECT_NEAR(p.frame6.links, p.frame3.links, 1e-9);
    EXPECT_NEAR(p.frame6.breedte, p.frame3.breedte, 1e-9);
    // "Lijnen" 50 under that; "Toelichting" 15 from its right edge, 20 under the top of
    // "Lijnen" in whole twips; "Hints" 130 left of it; "Instellingen" right under it.
    EXPECT_NEAR(p.frame1.boven, p.frame6.onder() + 50, 1e-9);
    EXPECT_NEAR(p.frame1.links, p.frame6.links, 1e-9);
    EXPECT_NEAR(p.toelichting.rechts(), p.frame6.rechts() - 15, 1e-9);
    EXPECT_EQ(p.toelichting.boven, std::round(p.frame1.boven + 20));
    EXPECT_NEAR(p.help1.rechts(), p.toelichting.links - 130, 1e-9);
    EXPECT_EQ(p.help1.boven, p.toelichting.boven);
    EXPECT_NEAR(p.instellingen.boven, p.toelichting.onder(), 1e-9);
    EXPECT_NEAR(p.instellingen.links, p.toelichting.links, 1e-9);
    // The name search beside the line list, not on top of it: 100 right of it, 50 under
    // "Hints", up to 100 left of "Instellingen"; "Rusttafels" (not shown here) takes no room.
    EXPECT_NEAR(p.frame9.links, p.frame1.rechts() + 100, 1e-9);
    EXPECT_NEAR(p.frame9.boven, p.help1.onder() + 50, 1e-9);
    EXPECT_NEAR(p.frame9.rechts(), p.instellingen.links - 100, 1e-9);
    EXPECT_NEAR(p.frame9.hoogte, 800, 1e-9);
    EXPECT_NEAR(p.rusttafels.hoogte, 0, 1e-9);
    EXPECT_NEAR(p.onder, std::max(p.frame1.onder(), p.frame9.onder()), 1e-9);
    // Shown, "Rusttafels" stands right under "Instellingen".
    m.rusttafelsBreedte = 1000;
    const auto q = modGeometrie::Panelen(v, m);
    EXPECT_NEAR(q.rusttafels.links, q.instellingen.links, 1e-9);
    EXPECT_NEAR(q.rusttafels.boven, q.instellingen.onder(), 1e-9);
    EXPECT_NEAR(q.rusttafels.breedte, 1000, 1e-9);
    EXPECT_NEAR(q.rusttafels.hoogte, 330, 1e-9);
    EXPECT_GE(q.onder, q.rusttafels.onder());
}

// The panels' column: from the board frame to the window's right edge, from the member
// groups' top to the place it is given; it scrolls only when what it holds is taller, and
// then the gap to the board goes before the panels narrow.
TEST(modGeometrie, PaneelkolomScrolltAlleenAlsHetMoet) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    const auto v = modGeometrie::Indeling(t.st, 10290);
    const double frameRechts = 125 + 10954.44;
    struct Geval {
        double inhoudOnder, balk;
        bool scrollt;
        double afstand, breedte;
    };
    const Geval gevallen[] = {
        {9000, 200, false, 100, 4600},                                  // fits: as laid out
        {9600, 200, false, 100, 4600},                                  // just fits
        {12000, 200, true, 15900 - frameRechts - 200 - 4600, 4600},     // the gap gives way
        {12000, 400, true, 0, 15900 - frameRechts - 400},               // and then the width
    };
    for (const Geval& g : gevallen) {
        const auto k = modGeometrie::Kolom(v, 15900, 9600, g.inhoudOnder, g.balk);
        EXPECT_NEAR(k.vak.links, frameRechts, 1e-6);
        EXPECT_NEAR(k.vak.rechts(), 15900, 1e-6);
        EXPECT_NEAR(k.vak.boven, 750, 1e-9);
        EXPECT_NEAR(k.vak.onder(), 9600, 1e-9);
        EXPECT_EQ(k.scrollt, g.scrollt) << g.inhoudOnder;
        EXPECT_NEAR(k.afstand, g.afstand, 1e-6) << g.inhoudOnder << " " << g.balk;
        EXPECT_NEAR(k.breedte, g.breedte, 1e-6) << g.inhoudOnder << " " << g.balk;
        // Panels and scroll bar stay inside the window.
        EXPECT_LE(k.vak.links + k.afstand + k.breedte + (k.scrollt ? g.balk : 0), 15900 + 1e-6);
    }
    // The panels follow the place they are given.
    modGeometrie::Paneelmaten m;
    m.afstand = 20;
    m.breedte = 4500;
    const auto p = modGeometrie::Panelen(v, m);
    EXPECT_NEAR(p.frame3.links, frameRechts + 20, 1e-6);
    EXPECT_NEAR(p.frame3.breedte, 4500, 1e-9);
    EXPECT_NEAR(p.lijnInfo.rechts(), frameRechts + 20 + 4500, 1e-6);
    EXPECT_NEAR(p.frame9.rechts(), p.instellingen.links - 100, 1e-6);
}

}  // namespace modGeometrie_test
