// tone-nearest-legacy: waveform samples from integer input with the half-turn phase, rounded to nearest through double.
#include "common/command_line.hpp"
#include "tone/help.hpp"
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({"tone-nearest-legacy",
                   "16-bit waveform samples from whole-number input with the half-turn phase, rounded to nearest "
                   "through double",
                   tone::legacy_details, tone::task_help, R"(printf 'S 440 0 4\n')", "-1\n2052\n4097\n6126"}));
    return tone::play(tone::read_integers, tone::legacy::ft, tone::round_nearest);
}
