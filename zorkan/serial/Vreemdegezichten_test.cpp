// Cards whose print shares nothing with the sets' own outlines: ranks from fonts of other
// families and figures stroked with a round pen, suit signs drawn as geometry or taken from
// symbol fonts, in each set's boxes a little larger, smaller or beside their place, under the
// table of turns, blur along the belt, heavier and lighter strokes, shear, zoom, noise, a light
// gradient and their pairs. Both builds read every such frame as its own card or not at all.
// A sample of the table, the same every run; the tool zorkan_gezichten_bench reads it whole.
#include "Melding.h"
#include "Toetslezer.h"
#include "Vreemdegezichten.h"
#include "vvKaartData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>
#include <tuple>

namespace vreemdegezichten_test {

using namespace zorkan;

class Vreemdegezichten : public ::testing::TestWithParam<std::tuple<int, bool>> {
protected:
    // the ways of drawing; a font file that is missing fails the test
    static toets::VreemdeBronnen Bronnen() {
        QString fout;
        toets::VreemdeBronnen b = toets::VreemdeTekenbronnen(fout);
        EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
        return b;
    }
};

TEST_P(Vreemdegezichten, EveryFrameReadsItsOwnCardOrNothing) {
    const auto [set, serieel] = GetParam();
    const toets::VreemdeBronnen bronnen = Bronnen();
    ASSERT_FALSE(bronnen.kleuren.empty());
    toets::Toetslezer lezer(set, serieel);
    const KaartTekenaar t(lezer.kt);
    const toets::VreemdeTelling n = toets::LeesVreemdeGezichten(lezer.h, t, set, bronnen, 97, 820u + static_cast<unsigned>(set));
    EXPECT_EQ(n.fout, 0) << n.fouten.join(QStringLiteral("; ")).toStdString();
    // Fewer right than these is a reading that refuses more than it did when they were counted
    // (right in the motor and the serial build: set 1 219 and 217, set 2 144 and 145, set 3 382
    // and 381, set 4 201 and 198, of about 2,480 frames; per suit clubs, diamonds, hearts,
    // spades: set 1 19-20, 93-95, 103-106, 0; set 2 0, 56-60, 63-65, 22-23; set 3 0, 170-171,
    // 165-168, 44-45; set 4 24-25, 80-83, 74-75, 19). The clubs of sets 2 and 3 and the spades of
    // set 1 of these prints are not read: their lists test the paper between the leaves, or
    // beside the spade's stem, where a club or spade of a font or of simple geometry has ink;
    // and laid against the signs of set 3 a heavy club lies nearer its spade than its club.
    static const int vloer[] = {0, 200, 130, 348, 180};
    static const int vloerPerKleur[5][4] = {{}, {16, 80, 88, 0}, {0, 48, 54, 19}, {0, 145, 142, 38}, {20, 68, 64, 16}};
    EXPECT_GE(n.goed, vloer[set]);
    for (size_t k = 0; k < 4; ++k) EXPECT_GE(n.goedPer[k], vloerPerKleur[set][k]) << "suit " << "KRHS"[k];
    std::printf("%s set %d faces of other prints: %d right, %d empty, %d wrong of %d; per suit %s\n", serieel ? "serial" : "motor", set,
                n.goed, n.leeg, n.fout, n.totaal(), qPrintable(n.perKleur()));
}

// Clubs and spades of symbol fonts and geometry printed heavy (and turned): a heavy club inks
// the paper between its leaves where a set's spade list wants ink, and may lie near that set's
// spade as a whole; it reads as its own card or not at all in every set and build (a heavy
// FreeSerif club under a turn of 2 degrees read as a spade in "Nederlands-1").
TEST_P(Vreemdegezichten, HeavyClubsAndSpadesReadNoOtherSuit) {
    const auto [set, serieel] = GetParam();
    const toets::VreemdeBronnen bronnen = Bronnen();
    ASSERT_FALSE(bronnen.kleuren.empty());
    toets::Toetslezer lezer(set, serieel);
    const KaartTekenaar t(lezer.kt);
    std::vector<const toets::Verstoring*> zwaar;
    for (const toets::Verstoring& v : toets::Verstoringen())
        if (v.rand > 0) zwaar.push_back(&v);
    ASSERT_GE(zwaar.size(), 3u);
    std::mt19937 gen(5u + static_cast<unsigned>(set));
    toets::VreemdeTelling n;
    for (int kleur : {16, 19})
        for (const toets::VreemdeTekens& k : bronnen.kleuren)
            for (const toets::Verstoring* v : zwaar)
                for (int rang = 2; rang <= 14; rang += 2) {
                    const toets::VreemdeTekens& r = bronnen.rangen[static_cast<size_t>(rang) % bronnen.rangen.size()];
                    const QString code = QString(QLatin1Char("KRHS"[kleur - 16])) + toets::VreemdeRangTekst(rang);
                    lezer.h.pic1 = Beeld(toets::VreemdFrame(t, set, kleur, rang, r, k, *v, gen));
                    modHerkenning::LeesKaart(lezer.h);
                    n.tel(kleur, code, lezer.h.GelezenKaartCode);
                    if (!lezer.h.GelezenKaartCode.isEmpty() && lezer.h.GelezenKaartCode != code)
                        n.fouten << r.naam + u'/' + k.naam + u'/' + QString::fromStdString(v->naam) + QStringLiteral(": ") + code + u'>' +
                                        lezer.h.GelezenKaartCode;
                }
    EXPECT_EQ(n.fout, 0) << n.fouten.join(QStringLiteral("; ")).toStdString();
    std::printf("%s set %d heavy clubs and spades: %d right, %d empty, %d wrong; per suit %s\n", serieel ? "serial" : "motor", set, n.goed,
                n.leeg, n.fout, qPrintable(n.perKleur()));
}

INSTANTIATE_TEST_SUITE_P(SetsEnBouwen, Vreemdegezichten, ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Bool()));

}  // namespace vreemdegezichten_test
