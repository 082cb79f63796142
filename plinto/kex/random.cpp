/*
 * Produces 32-bit random numbers by keeping 624 state words, regenerating them as a block and
 * tempering one word per draw. Both ways of filling the state, by seed or by loaded words, set the
 * index to N, which makes the next draw regenerate first. The clock start builds its words and
 * passes them through the generator once.
 */
#include "kex/random.h"

namespace kex {

namespace {
constexpr int M = 397;
constexpr std::uint32_t MATRIX_A = 0x9908b0dfu;
constexpr std::uint32_t UPPER_MASK = 0x80000000u;
constexpr std::uint32_t LOWER_MASK = 0x7fffffffu;
}  // namespace

void Mt19937::sgenrand(std::uint32_t seed) {
    for (int i = 0; i < N; ++i) {
        mt_[i] = seed & 0xffff0000u;
        seed = 69069u * seed + 1u;
        mt_[i] |= (seed & 0xffff0000u) >> 16;
        seed = 69069u * seed + 1u;
    }
    mti_ = N;
}

void Mt19937::laad_toestand(const std::array<std::uint32_t, N>& words) {
    mt_ = words;
    mti_ = N;
}

std::uint32_t Mt19937::mt_volgende() {
    if (mti_ >= N) {
        // N + 1 marks a state that was never filled; N means filled but used up.
        if (mti_ == N + 1) sgenrand(4357u);
        auto mix = [](std::uint32_t a, std::uint32_t b) {
            std::uint32_t y = (a & UPPER_MASK) | (b & LOWER_MASK);
            return (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
        };
        int k = 0;
        for (; k < N - M; ++k) mt_[k] = mt_[k + M] ^ mix(mt_[k], mt_[k + 1]);
        // M - N is negative: word 227 mixes in word 0, already renewed in this pass, so the loops
        // must run upwards in this order.
        for (; k < N - 1; ++k) mt_[k] = mt_[k + (M - N)] ^ mix(mt_[k], mt_[k + 1]);
        mt_[N - 1] = mt_[M - 1] ^ mix(mt_[N - 1], mt_[0]);
        mti_ = 0;
    }
    std::uint32_t y = mt_[mti_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

void Mt19937::init_random_klok(const std::tm& now) {
    const std::uint32_t s = static_cast<std::uint32_t>(now.tm_sec);
    const std::uint32_t m = static_cast<std::uint32_t>(now.tm_min);
    const std::uint32_t h = static_cast<std::uint32_t>(now.tm_hour);
    const std::uint32_t d = static_cast<std::uint32_t>(now.tm_mday);
    const std::uint32_t n = static_cast<std::uint32_t>(now.tm_mon + 1);
    const std::uint32_t y = static_cast<std::uint32_t>(now.tm_year + 1900);
    const std::uint32_t c = (y * 30u) / (s + 1u);
    std::array<std::uint32_t, N> a{};
    // Words the clock does not set get values of a fixed congruential series.
    std::uint32_t x = 0x2545f491u;
    for (auto& w : a) {
        x = 69069u * x + 1u;
        w = x;
    }
    // The 60 blocks of ten cover words 0 to 599; words 600 to 623 keep the series. Adding 1 to s
    // and i avoids division by zero.
    for (std::uint32_t i = 0; i < 60; ++i) {
        std::uint32_t* b = &a[i * 10];
        b[0] = s;
        b[1] = s + m + i;
        b[4] = h + i * s;
        b[6] = 7u * d - 1u;
        b[7] = (s * n * 60u) / (i + 1u);
        b[8] = c;
    }
    laad_toestand(a);
    // Overwriting a while drawing is fine because laad_toestand copied it.
    for (auto& w : a) w = mt_volgende();
    laad_toestand(a);
}

}  // namespace kex
