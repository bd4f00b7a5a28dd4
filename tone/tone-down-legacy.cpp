// tone-down-legacy: waveform samples from integer input with the half-turn phase, the scaled value rounded down.
#include "common/command_line.hpp"
#include "tone/help.hpp"
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main(int argc, char** argv) {
    // Arguments are handled before play touches standard input. The example range 0 to 4 excludes
    // its end, hence four lines of output.
    take_no_arguments(argc, argv,
                      help_text({.program = "tone-down-legacy",
                                 .summary = "16-bit waveform samples from whole-number input with the half-turn phase, "
                                            "the scaled value rounded down",
                                 .details = tone::legacy_details,
                                 .task = tone::task_help,
                                 .example_input = R"(printf 'S 440 0 4\n')",
                                 .example_output = "-1\n2052\n4097\n6125"}));
    // The integer reader goes with the legacy phase, and the floor decides the example's last
    // sample: 6125, where rounding to nearest prints 6126.
    return tone::play(tone::read_integers, tone::legacy::ft, tone::round_down);
}
