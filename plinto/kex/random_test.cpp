#include "kex/random.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace random_test {

namespace {

using Words = std::array<std::uint32_t, kex::Mt19937::N>;

// The 1998 seeding rule, written out separately from the generator.
Words seeding_1998(std::uint32_t x) {
    Words w{};
    for (auto& v : w) {
        const std::uint32_t hi = x & 0xffff0000u;
        x = 69069u * x + 1u;
        v = hi | (x >> 16);
        x = 69069u * x + 1u;
    }
    return w;
}

// The standard library's engine, started from the same 624 words.
std::mt19937 engine_with_state(const Words& w) {
    std::mt19937 e;
    std::stringstream words_only;
    for (std::size_t i = 0; i < w.size(); ++i) words_only << w[i] << ' ';
    words_only << 624;  // libstdc++ reads the position after the words
    words_only >> e;
    return e;
}

TEST(Random, UnloadedGeneratorGivesThe1998SequenceForSeed4357) {
    kex::Mt19937 g;
    std::mt19937 reference = engine_with_state(seeding_1998(4357u));
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(g.mt_volgende(), reference()) << "draw " << i;
}

TEST(Random, SeedingDiffersFromTheLaterInitGenrandRule) {
    kex::Mt19937 g;
    std::mt19937 later(4357u);
    int equal = 0;
    for (int i = 0; i < 100; ++i) equal += g.mt_volgende() == later();
    EXPECT_LT(equal, 3);
}

TEST(Random, TwistAndTemperingMatchTheStandardTenThousandthValue) {
    // init_genrand(5489) written out; the C++ standard fixes the 10000th
    // output of that generator as 4123659995.
    Words w{};
    w[0] = 5489u;
    for (std::uint32_t i = 1; i < 624; ++i) w[i] = 1812433253u * (w[i - 1] ^ (w[i - 1] >> 30)) + i;
    kex::Mt19937 g;
    g.laad_toestand(w);
    std::uint32_t v = 0;
    for (int i = 0; i < 10000; ++i) v = g.mt_volgende();
    EXPECT_EQ(v, 4123659995u);
}

TEST(Random, LoadingAStateRegeneratesBeforeTheFirstDraw) {
    Words w{};
    for (std::uint32_t i = 0; i < 624; ++i) w[i] = i * 2654435761u + 7u;
    kex::Mt19937 g;
    g.laad_toestand(w);
    EXPECT_EQ(g.index(), 624);
    std::mt19937 reference = engine_with_state(w);
    EXPECT_EQ(g.mt_volgende(), reference());
    EXPECT_EQ(g.index(), 1);
}

TEST(Random, ClockStartDependsOnTheSecond) {
    std::tm t{};
    t.tm_year = 119;
    t.tm_mon = 8;
    t.tm_mday = 23;
    t.tm_hour = 15;
    t.tm_min = 39;
    t.tm_sec = 32;
    kex::Mt19937 a, b, c;
    a.init_random_klok(t);
    b.init_random_klok(t);
    t.tm_sec = 33;
    c.init_random_klok(t);
    const auto va = a.mt_volgende();
    EXPECT_EQ(va, b.mt_volgende());
    EXPECT_NE(va, c.mt_volgende());
}

}  // namespace

}  // namespace random_test
