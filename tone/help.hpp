#pragma once
// What --help and the manual pages of the eight waveform programs say of their task.

#include <string_view>

namespace tone {

inline constexpr std::string_view task_help = R"(Input (standard input, any whitespace between items):
  letter  the wave: Q square, S sine, T triangle, W sawtooth
  f       the frequency
  start   the first sample index
  end     the end of the range, not included
Output:
  One line per sample index of the range, in increasing order: the wave's
  value at that index, 44100 samples a second, scaled from -1..1 to
  -32768..32767 and made an integer, with every step of the arithmetic fixed on
  the 80-bit extended format. The eight programs differ in how they read the
  numbers (reals, or 32-bit integers with the legacy half-turn phase) and in
  how they round the scaled value.
Limits:
  The sample index is a 32-bit integer: a start whose integer part, or an end,
  beyond that range is refused, and so are a letter other than Q, S, T and W
  with a range that is not empty, and numbers that cannot be read.
)";

// What sets the programs of each phase form apart.
inline constexpr std::string_view current_details =
    "It reads the three numbers as reals and starts at the start truncated toward zero.\n";
inline constexpr std::string_view legacy_details =
    "It reads the three numbers as 32-bit integers and computes the phase in half turns.\n";

}  // namespace tone
