// tone-nearest: waveform samples from real-valued input, rounded to nearest through double.
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main() { return play(read_reals, current::ft, round_nearest); }
