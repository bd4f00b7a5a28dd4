// tone-up: waveform samples from real-valued input, the scaled value rounded up.
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main() { return play(read_reals, current::ft, round_up); }
