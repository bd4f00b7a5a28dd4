// tone-down-legacy: waveform samples from integer input with the half-turn phase, the scaled value rounded down.
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main() { return play(read_integers, legacy::ft, round_down); }
