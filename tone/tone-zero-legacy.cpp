// tone-zero-legacy: waveform samples from integer input with the half-turn phase, the scaled value truncated toward
// zero.
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main() { return tone::play(tone::read_integers, tone::legacy::ft, tone::round_zero); }
