// testlib's random source: the seed from the command line and the range draws.
#include "tiles/testlib/random_source.hpp"

#include "tiles/testlib/quit.hpp"

#include <climits>

namespace {

constexpr std::uint64_t multiplier = 0x5DEECE66DULL;
constexpr std::uint64_t addend = 0xBULL;
constexpr std::uint64_t mask = (1ULL << 48) - 1;
constexpr std::uint64_t initial_seed = 3905348978240129619ULL;

}  // namespace

namespace tiles {

std::uint64_t command_line_seed(int argc, char* argv[]) {
    std::uint64_t seed = initial_seed;
    for (int i = 1; i < argc; ++i) {
        for (const char* p = argv[i]; *p != '\0'; ++p) {
            // A byte counts as a signed char widened to 32 bits, so 0xFF adds 2^32 - 1.
            const auto value = static_cast<std::uint32_t>(static_cast<int>(static_cast<signed char>(*p)));
            seed = seed * multiplier + value + addend;
        }
        seed += multiplier / addend;
    }
    return seed & mask;
}

}  // namespace tiles

random_t::random_t() : random_t(initial_seed) {}

random_t::random_t(std::uint64_t initial) : seed_(initial & mask) {}

long long random_t::next_bits(int bits) {
    seed_ = (seed_ * multiplier + addend) & mask;
    return static_cast<long long>(seed_ >> (48 - bits));
}

// Random source version 1: a 31-bit draw above a full 32-bit one.
long long random_t::next_63_bits() {
    const long long high = next_bits(31);
    return (high << 32) ^ next_bits(32);
}

long long random_t::next(long long n) {
    if (n <= 0) tiles::quit_fail("random_t::next(long long n): n must be positive");
    // Draws at or above the last whole multiple of n would favour the small values.
    const long long limit = LLONG_MAX / n * n;
    long long draw = next_63_bits();
    while (draw >= limit) draw = next_63_bits();
    return draw % n;
}

int random_t::next(int from, int to) {
    const long long count = static_cast<long long>(to) - from + 1;
    return static_cast<int>(next(count) + from);
}
