// tone-nearest: waveform samples from real-valued input, rounded to nearest through double.
#include "common/command_line.hpp"
#include "tone/help.hpp"
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main(int argc, char** argv) {
    // Comes before play, so the arguments are dealt with before any input is read. The example's
    // last value, 6126, sets this rounding apart from tone-down's 6125, and its first, -1, from
    // tone-up's 0.
    take_no_arguments(
        argc, argv,
        help_text({.program = "tone-nearest",
                   .summary = "16-bit waveform samples from real-valued input, rounded to nearest through double",
                   .details = tone::current_details,
                   .task = tone::task_help,
                   .example_input = R"(printf 'S 440 0 4\n')",
                   .example_output = "-1\n2052\n4097\n6126"}));
    return tone::play(tone::read_reals, tone::current::ft, tone::round_nearest);
}
