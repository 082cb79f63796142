// Faces drawn by other means than the simulated camera, seen through a lens a little out of
// focus: the set's own signs rasterised by a scan-line filler, and signs of other prints (fonts
// of other families, round-pen figures, geometry and symbol fonts), each under a Gaussian blur
// of 0 to 1 pixel, noise, turns of 2 degrees and light falling off over the tray. Both builds
// read every such frame as its own card or not at all, and per set and suit at least as many
// as when they were counted. A sample of the table, the same every run; the tool
// zorkan_gezichten_bench reads it whole. With the camera picture of both builds, so here where
// the serial build's probing is at hand.
#include "Onscherpegezichten.h"
#include "Toetslezer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

namespace onscherpegezichten_test {

using namespace zorkan;

class Onscherpegezichten : public ::testing::TestWithParam<std::tuple<int, bool>> {};

void Druk(const char* bouw, int set, const char* wat, const toets::OnscherpTelling& n) {
    for (size_t b = 0; b < toets::Vervagingen().size(); ++b) {
        const toets::VreemdeTelling& t = n.perVervaging[b];
        std::printf("%s set %d %s, blur %.2f px: %d right, %d empty, %d wrong of %d; per suit %s\n", bouw, set, wat, toets::Vervagingen()[b],
                    t.goed, t.leeg, t.fout, t.totaal(), qPrintable(t.perKleur()));
    }
}

// The set's own signs: each suit of each set reads nearly all its frames at every blur from 0
// to 1 pixel, "Nederlands-1" too, whose court cards and aces show the thin frame of their
// picture, and no reading asks for a card. Fewer right than these is a reading that refuses
// more than it did when they were counted (of the 39 frames of a suit and blur, in the motor
// and the serial build: every set 39. Before its thin strokes were read as a sharp print
// shows them, set 3 read 34 to 38 at 0.85 and 1 pixel, where its 2, 6 and 10 lost a thin
// stroke and an ace under uneven light lost its letter under the masks; before the frame's
// side was found out of focus, 26 to 31 of 39 at 0.7 pixel and more, each unread court card
// and ace with the message that asks for a card).
TEST_P(Onscherpegezichten, TheSetsOwnSignsOutOfFocusRead) {
    const auto [set, serieel] = GetParam();
    toets::Toetslezer lezer(set, serieel);
    const KaartTekenaar t(lezer.kt);
    const toets::OnscherpTelling n = toets::LeesEigenOnscherp(lezer.h, lezer.m, t, set, 3, 310u + static_cast<unsigned>(set));
    const toets::VreemdeTelling alles = n.alles();
    EXPECT_EQ(alles.fout, 0) << alles.fouten.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(n.lensMeldingen, 0);
    for (size_t b = 0; b < toets::Vervagingen().size(); ++b) {
        const toets::VreemdeTelling& tb = n.perVervaging[b];
        constexpr int vloer = 38;
        for (size_t k = 0; k < 4; ++k)
            EXPECT_GE(tb.goedPer[k], vloer) << "blur " << toets::Vervagingen()[b] << " suit " << "KRHS"[k] << " of "
                                            << tb.goedPer[k] + tb.leegPer[k] + tb.foutPer[k];
    }
    Druk(serieel ? "serial" : "motor", set, "own signs", n);
}

// Signs of other prints: none reads as another card, and per set and suit at least as many read
// as when they were counted over the five blurs (right of about 930 frames in the motor and the
// serial build, clubs, diamonds, hearts, spades: set 1 0, 43, 35, 0; set 2 0, 11-12, 43-45, 7;
// set 3 0, 67, 90-91, 20; set 4 5-6, 41, 36-38, 19. Before thin strokes were read as a sharp
// print shows them: set 1 0, 40, 32, 0; set 2 0, 9-10, 42-43, 7; set 3 0, 64-65, 89-90, 20;
// set 4 5, 39-40, 29-31, 14; set 3 read 49-50 diamonds and 72-73 hearts before the frame's side
// was found out of focus. The clubs of sets 2 and 3 and the spades of set 1 of these prints are
// not read, as in the table without blur).
TEST_P(Onscherpegezichten, OtherPrintsOutOfFocusReadThemselvesOrNothing) {
    const auto [set, serieel] = GetParam();
    QString fout;
    const toets::VreemdeBronnen bronnen = toets::VreemdeTekenbronnen(fout);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    toets::Toetslezer lezer(set, serieel);
    const KaartTekenaar t(lezer.kt);
    const toets::OnscherpTelling n = toets::LeesVreemdOnscherp(lezer.h, t, set, bronnen, 37, 530u + static_cast<unsigned>(set));
    const toets::VreemdeTelling alles = n.alles();
    EXPECT_EQ(alles.fout, 0) << alles.fouten.join(QStringLiteral("; ")).toStdString();
    static const int vloerPerKleur[5][4] = {{}, {0, 37, 30, 0}, {0, 9, 37, 6}, {0, 57, 77, 17}, {4, 35, 31, 16}};
    for (size_t k = 0; k < 4; ++k) EXPECT_GE(alles.goedPer[k], vloerPerKleur[set][k]) << "suit " << "KRHS"[k];
    Druk(serieel ? "serial" : "motor", set, "other prints", n);
    std::printf("%s set %d other prints, all blurs: %d right, %d empty, %d wrong of %d; per suit %s\n", serieel ? "serial" : "motor", set,
                alles.goed, alles.leeg, alles.fout, alles.totaal(), qPrintable(alles.perKleur()));
}

INSTANTIATE_TEST_SUITE_P(SetsEnBouwen, Onscherpegezichten, ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Bool()));

}  // namespace onscherpegezichten_test
