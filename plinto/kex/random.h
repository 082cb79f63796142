// Random numbers: the MT19937 Mersenne Twister in its 1998 form.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>

namespace kex {

class Mt19937 {
public:
    static constexpr int N = 624;

    // The next 32-bit value. Before any state was loaded the generator is
    // seeded with 4357 by the 1998 seeding rule.
    std::uint32_t mt_volgende();
    // Copies 624 words into the state; the next draw regenerates it first.
    void laad_toestand(const std::array<std::uint32_t, N>& words);
    // Builds the start state from a local time.
    void init_random_klok(const std::tm& now);
    // The 1998 seeding rule (multiplier 69069).
    void sgenrand(std::uint32_t seed);
    int index() const { return mti_; }

private:
    std::array<std::uint32_t, N> mt_{};
    int mti_ = N + 1;
};

}  // namespace kex
