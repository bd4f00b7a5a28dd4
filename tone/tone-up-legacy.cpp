// tone-up-legacy: waveform samples from integer input with the half-turn phase, the scaled value rounded up.
#include "common/command_line.hpp"
#include "tone/help.hpp"
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main(int argc, char** argv) {
    // The example's first value shows the rounding: a wave value of 0 scales to (0 + 1) * 32767.5
    // - 32768 = -0.5, which goes up to 0. Wave values of 1 and -1 scale to whole numbers, 32767
    // and -32768, which rounding leaves alone.
    take_no_arguments(argc, argv,
                      help_text({.program = "tone-up-legacy",
                                 .summary = "16-bit waveform samples from whole-number input with the half-turn phase, "
                                            "the scaled value rounded up",
                                 .details = tone::legacy_details,
                                 .task = tone::task_help,
                                 .example_input = R"(printf 'S 440 0 4\n')",
                                 .example_output = "0\n2053\n4098\n6126"}));
    return tone::play(tone::read_integers, tone::legacy::ft, tone::round_up);
}
