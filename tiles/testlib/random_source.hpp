#pragma once
// testlib's random source: a 48-bit linear congruential generator seeded from
// the command line. Every instance tiles-maker writes is a fixed function of
// its arguments only because these draws match testlib 0.9.34 bit for bit.

#include <cstdint>

namespace tiles {

// The 48-bit seed testlib derives from the arguments after the program name.
std::uint64_t command_line_seed(int argc, char* argv[]);

}  // namespace tiles

class random_t {
public:
    // The state before seeding, the same as that of an empty command line.
    random_t();
    explicit random_t(std::uint64_t seed);

    // Uniform in 0..n-1; an n below 1 ends the run through the failure path.
    long long next(long long n);
    // Uniform in from..to inclusive; an empty range fails as next(long long) does.
    int next(int from, int to);

private:
    long long next_bits(int bits);
    long long next_63_bits();

    std::uint64_t seed_;
};
