#pragma once
// The sample loop shared by the eight waveform programs, and the choices each
// program makes: how it reads the numbers, which phase function it uses and how
// it turns the scaled value into an integer.

#include <cstdint>
#include <istream>

namespace tone {

// One test: the wave letter, the frequency, the first index and the end of the
// range (exclusive; an integer end converts to double exactly, so comparing an
// index with it as reals is comparing integers).
struct Task {
    char letter;
    double f;
    std::int32_t first;
    double end;
};

// The three numbers as doubles; the first index is the start truncated toward zero.
Task read_reals(std::istream& in);
// The three numbers as 32-bit integers.
Task read_integers(std::istream& in);

// From the scaled value y to the printed sample.
std::int32_t round_nearest(long double y);  // D(y), then halves away from zero
std::int32_t round_down(long double y);
std::int32_t round_up(long double y);
std::int32_t round_zero(long double y);

using Reading = Task (*)(std::istream& in);
using Phase = double (*)(double i, double f);
using Rounding = std::int32_t (*)(long double y);

// Reads one test on standard input and prints its samples, one a line; returns
// the exit status.
int play(Reading read, Phase ft, Rounding to_sample);

}  // namespace tone
