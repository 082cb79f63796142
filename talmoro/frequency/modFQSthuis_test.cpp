/*
 * Checks the compass square through the drawing commands that a recording surface keeps, and the
 * card letters through pairs of input and expected text. The square is tested at several scales,
 * with its expected sizes worked out from the scale inside the test.
 */
#include "modFQSthuis.h"

#include "Opnamevlak.h"

#include <gtest/gtest.h>

namespace modfqsthuis_test {

namespace {

// A scale with the pen expected for it, counted in units of kWindroosPenMm.
struct WindroosGeval {
    double schaal;
    int pen;
};

class WindroosSchaal : public ::testing::TestWithParam<WindroosGeval> {};

TEST_P(WindroosSchaal, VierkantLettersEnPen) {
    const WindroosGeval g = GetParam();
    tlm::Opnamevlak v;
    modFQSthuis::TekenWindroos(v, 20.0, 30.0, g.schaal);
    EXPECT_EQ(modFQSthuis::WindroosPen(g.schaal), g.pen);

    // The side is 10 mm at scale 1.0, so at 0.8 it must be 8 mm, with letters of 6.4 points.
    const double s = 10.0 * g.schaal;
    const auto vlakken = v.vanSoort(tlm::Opdrachtsoort::Vlak);
    // An ASSERT, because the lines below read element 0 and may not run on an empty list.
    ASSERT_EQ(vlakken.size(), 1u);
    EXPECT_DOUBLE_EQ(vlakken[0].breedte, s);
    EXPECT_EQ(vlakken[0].kleur, QColor(224, 224, 224));
    const auto kaders = v.vanSoort(tlm::Opdrachtsoort::Rechthoek);
    ASSERT_EQ(kaders.size(), 1u);
    EXPECT_DOUBLE_EQ(kaders[0].x, 20.0);
    EXPECT_DOUBLE_EQ(kaders[0].hoogte, s);
    EXPECT_DOUBLE_EQ(kaders[0].lijndikte, g.pen * modFQSthuis::kWindroosPenMm);

    // The comparison also fixes the order in which the letters are reported.
    EXPECT_EQ(v.tekstregels(), (QStringList{"N", "Z", "W", "O"}));
    for (const auto& t : v.vanSoort(tlm::Opdrachtsoort::Tekst)) {
        EXPECT_EQ(t.lettertype.naam, "Arial");
        EXPECT_DOUBLE_EQ(t.lettertype.punten, 8.0 * g.schaal);
        // Every letter lies inside the square.
        EXPECT_GE(t.links, 20.0);
        EXPECT_LE(t.rechts(), 20.0 + s + 0.01);
        EXPECT_GE(t.y, 30.0);
        EXPECT_LE(t.y + t.hoogte, 30.0 + s + 0.01);
    }
    const auto* n = v.zoekTekst("N");
    const auto* z = v.zoekTekst("Z");
    const auto* w = v.zoekTekst("W");
    const auto* o = v.zoekTekst("O");
    // The small offsets do not grow with the scale: N stays 0.2 below the top edge and 0.3 right
    // of the middle, W starts 0.7 from the left edge, and O ends 0.3 before the right edge.
    EXPECT_DOUBLE_EQ(n->y, 30.2);
    EXPECT_NEAR(n->links, 20.0 + (s - n->breedte) / 2.0 + 0.3, 1e-9);
    EXPECT_NEAR(z->y + z->hoogte, 30.0 + s, 1e-9);
    EXPECT_DOUBLE_EQ(w->links, 20.7);
    EXPECT_NEAR(o->rechts(), 20.0 + s - 0.3, 1e-9);
    EXPECT_NEAR(w->y - o->y, 0.1, 1e-9);
}

// The pen does not simply equal the scale: 3.0 gives 2 and 5.0 gives 4, while 0.8 must still give
// a pen of 1.
INSTANTIATE_TEST_SUITE_P(Schalen, WindroosSchaal,
                         ::testing::Values(WindroosGeval{1.0, 1}, WindroosGeval{2.0, 1},
                                           WindroosGeval{3.0, 2}, WindroosGeval{0.8, 1},
                                           WindroosGeval{5.0, 4}));

// The font set here differs from the 8 point Arial that the square uses at scale 1.0, so a font
// that is not put back makes the test fail.
TEST(Windroos, ZetLettertypeEnLijnTerug) {
    tlm::Opnamevlak v;
    v.zetLettertype({"Times New Roman", 12, true});
    v.zetLijndikte(0.5);
    v.zetKleur(Qt::blue);
    modFQSthuis::TekenWindroos(v, 0, 0, 1.0);
    EXPECT_EQ(v.lettertype(), (tlm::Lettertype{"Times New Roman", 12, true}));
    EXPECT_DOUBLE_EQ(v.lijndikte(), 0.5);
    EXPECT_EQ(v.kleur(), QColor(Qt::blue));
    // The letters take the caller's colour and bold setting.
    EXPECT_TRUE(v.zoekTekst("N")->lettertype.vet);
    EXPECT_EQ(v.zoekTekst("O")->kleur, QColor(Qt::blue));
}

TEST(KaartLetters, NaarEngels) {
    // Covers "10" in the middle of a holding, text that is English already, and input that must
    // pass unchanged: empty, "-" and lower case.
    const std::pair<QString, QString> gevallen[] = {
        {"AH10", "AKT"}, {"VB9", "QJ9"}, {"AKQT", "AKQT"}, {"", ""}, {"-", "-"},
        {"AHVB1098", "AKQJT98"}, {"hvb", "hvb"}};
    for (const auto& [in, uit] : gevallen)
        EXPECT_EQ(modFQSthuis::NaarEngelseKaarten(in), uit) << in.toStdString();
}

// Each direction is also given text already in its own letters, which must come out the same.
TEST(KaartLetters, KeuzeVanHetVenster) {
    EXPECT_EQ(modFQSthuis::VertaalKaartTekens("AHV10", true), "AKQT");
    EXPECT_EQ(modFQSthuis::VertaalKaartTekens("AKQT", true), "AKQT");
    EXPECT_EQ(modFQSthuis::VertaalKaartTekens("AKQT", false), "AHV10");
    EXPECT_EQ(modFQSthuis::VertaalKaartTekens("AHV10", false), "AHV10");
}

}  // namespace

}  // namespace modfqsthuis_test
