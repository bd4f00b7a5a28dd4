// tone-nearest-legacy: waveform samples from integer input with the half-turn phase, rounded to nearest through double.
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main() { return play(read_integers, legacy::ft, round_nearest); }
