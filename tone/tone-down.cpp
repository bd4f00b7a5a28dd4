// tone-down: waveform samples from real-valued input, the scaled value rounded down.
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main() { return tone::play(tone::read_reals, tone::current::ft, tone::round_down); }
