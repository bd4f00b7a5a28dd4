#pragma once
// The two roundings of pi the waveform arithmetic is built on, written as exact
// hexadecimal constants so that no decimal conversion can move a bit.

#include <limits>

// Every extended step below is one x87 operation on the 80-bit format; a long
// double with any other significand would print other samples.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit format with a 64-bit significand");

// pi rounded to extended: significand C90FDAA22168C235 times 2^-62.
inline constexpr long double pi_E = 0xC90FDAA22168C235p-62L;
// pi rounded to double: bit pattern 400921FB54442D18.
inline constexpr double pi_D = 0x1.921FB54442D18p+1;
