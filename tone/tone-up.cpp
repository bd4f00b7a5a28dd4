// tone-up: waveform samples from real-valued input, the scaled value rounded up.
#include "common/command_line.hpp"
#include "tone/help.hpp"
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = "tone-up",
                   .summary = "16-bit waveform samples from real-valued input, the scaled value rounded up",
                   .details = tone::current_details,
                   .task = tone::task_help,
                   .example_input = R"(printf 'S 440 0 4\n')",
                   .example_output = "0\n2053\n4098\n6126"}));
    // Only the reader and the phase function differ from tone-up-legacy's call. A wave value of 1
    // scales to exactly 32767, so rounding up does not carry the peak past the 16-bit range.
    return tone::play(tone::read_reals, tone::current::ft, tone::round_up);
}
