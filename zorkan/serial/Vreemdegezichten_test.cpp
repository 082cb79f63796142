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
#include <tuple>

namespace vreemdegezichten_test {

using namespace zorkan;

class Vreemdegezichten : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(Vreemdegezichten, EveryFrameReadsItsOwnCardOrNothing) {
    const auto [set, serieel] = GetParam();
    QString fout;
    const toets::VreemdeBronnen bronnen = toets::VreemdeTekenbronnen(fout);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    toets::Toetslezer lezer(set, serieel);
    const KaartTekenaar t(lezer.kt);
    const toets::VreemdeTelling n = toets::LeesVreemdeGezichten(lezer.h, t, set, bronnen, 97, 820u + static_cast<unsigned>(set));
    EXPECT_EQ(n.fout, 0) << n.fouten.join(QStringLiteral("; ")).toStdString();
    // Fewer right than these is a reading that refuses more than it did when they were counted
    // (right in the motor and the serial build: set 1 85 and 85, set 2 70 and 69, set 3 165
    // and 154, set 4 102 and 100, of about 2,480 frames).
    static const int vloer[] = {0, 80, 65, 145, 95};
    EXPECT_GE(n.goed, vloer[set]);
    std::printf("%s set %d faces of other prints: %d right, %d empty, %d wrong of %d\n", serieel ? "serial" : "motor", set, n.goed, n.leeg,
                n.fout, n.totaal());
}

INSTANTIATE_TEST_SUITE_P(SetsEnBouwen, Vreemdegezichten, ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Bool()));

}  // namespace vreemdegezichten_test
