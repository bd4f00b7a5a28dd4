// tone-down: waveform samples from real-valued input, the scaled value rounded down.
#include "common/command_line.hpp"
#include "tone/help.hpp"
#include "tone/phase.hpp"
#include "tone/samples.hpp"

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({"tone-down", "16-bit waveform samples from real-valued input, the scaled value rounded down",
                   tone::current_details, tone::task_help, R"(printf 'S 440 0 4\n')", "-1\n2052\n4097\n6125"}));
    return tone::play(tone::read_reals, tone::current::ft, tone::round_down);
}
