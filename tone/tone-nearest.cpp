// tone-nearest: waveform samples from real-valued input, rounded to nearest through double.
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main() { return tone::play(tone::read_reals, tone::current::ft, tone::round_nearest); }
