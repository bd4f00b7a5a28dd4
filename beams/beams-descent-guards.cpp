// beams-descent-guards: the weighted number of beam patterns on a grid, by memoised
// recursion over rays prepared once as lists of dots.
#include "beams/descent.hpp"
#include "beams/guards.hpp"
#include "beams/help.hpp"
#include "common/command_line.hpp"

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = "beams-descent-guards",
                   .summary = "weighted number of beam patterns on a grid, by memoised recursion over rays prepared "
                              "once as lists of dots",
                   .details = "",
                   .task = beam_grid::task_help,
                   .example_input = R"(printf '2 2\n1 1\n1 1\n1 4\n')",
                   .example_output = "64"}));
    beam_grid::read_task();
    guards::generate_checks();
    beam_grid::print_answer(beam_grid::descend<guards::next_dot>());
    return 0;
}
