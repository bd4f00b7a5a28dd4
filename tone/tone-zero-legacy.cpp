// tone-zero-legacy: waveform samples from integer input with the half-turn phase, the scaled value truncated toward
// zero.
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main() { return play(read_integers, legacy::ft, round_zero); }
