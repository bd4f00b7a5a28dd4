// tone-zero: waveform samples from real-valued input, the scaled value truncated toward zero.
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main() { return play(read_reals, current::ft, round_zero); }
