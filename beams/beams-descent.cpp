// beams-descent: the weighted number of beam patterns on a grid, by memoised
// recursion that walks each slot's ray at every visit.
#include "beams/descent.hpp"
#include "beams/help.hpp"
#include "common/command_line.hpp"

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text(
            {.program = "beams-descent",
             .summary =
                 "weighted number of beam patterns on a grid, by memoised recursion that walks each ray at every visit",
             .details = "",
             .task = beam_grid::task_help,
             .example_input = R"(printf '2 2\n1 1\n1 1\n1 4\n')",
             .example_output = "64"}));
    beam_grid::read_task();
    beam_grid::print_answer(beam_grid::descend<beam_grid::next_on_ray>());
    return 0;
}
