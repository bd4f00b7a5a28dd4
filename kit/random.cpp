/*
 * Draws integers by fixed arithmetic: a 64-bit state stepped by a constant and scrambled, ranges
 * cut from its draws, and run seeds mixed through a short-lived generator.
 */
#include "kit/random.hpp"

namespace suite {

std::uint64_t Random::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::int64_t Random::between(std::int64_t lo, std::int64_t hi) {
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    // The full 64-bit range has 2^64 values, so count would wrap to 0 and the remainders below
    // would divide by zero.
    if (span == UINT64_MAX) return static_cast<std::int64_t>(next());
    const std::uint64_t count = span + 1;
    // Rejection keeps the draw uniform: values from the incomplete last block are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
    std::uint64_t value;
    do value = next();
    while (value >= limit);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + value % count);
}

int BenchmarkDraw::between(int from, int to) {
    return from + static_cast<int>(engine_() % static_cast<unsigned long long>(to - from + 1));
}

std::uint64_t run_seed(std::uint64_t seed, std::int64_t run) {
    // For run 0 the product is 0, so the seed alone is mixed.
    Random mix(seed ^ (static_cast<std::uint64_t>(run) * 0xD1B54A32D192ED03ULL));
    mix.next();
    return mix.next();
}

}  // namespace suite
