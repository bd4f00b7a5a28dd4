// beams-loop: the weighted number of beam patterns on a grid, filling the memo
// bottom-up from the largest visited sets down to single dots.
#include <bit>

#include "beams/help.hpp"
#include "beams/pattern.hpp"
#include "common/command_line.hpp"

namespace {

using beam_grid::for_each_dot;
using beam_grid::next_on_ray;
using beam_grid::pattern_value;
using beam_grid::print_answer;
using beam_grid::read_task;
using beam_grid::total_over_dots;

// Fills mem[cell][S] for every dot of the grid, in S or not, from the values
// of the sets of k + 1 dots filled in the pass before.
void fill_set(int S, int k) {
    for_each_dot([&](int r, int c, int cell) {
        mem[cell][S] = k == b ? mul[r][c]
                              : static_cast<int>(pattern_value<next_on_ray>(
                                    cell, S, k, [](int y, int T) -> long long { return mem[y][T]; }));
    });
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text(
            {.program = "beams-loop",
             .summary = "weighted number of beam patterns on a grid, filling the memo bottom-up, without recursion",
             .details = "",
             .task = beam_grid::task_help,
             .example_input = R"(printf '2 2\n1 1\n1 1\n1 4\n')",
             .example_output = "64"}));
    read_task();
    // Tested on the sizes rather than on their product, which could overflow.
    if (n <= 0 || m <= 0) {
        print_answer(0);
        return 0;
    }
    int F = 0;
    for_each_dot([&](int, int, int cell) { F |= 1 << cell; });
    for (int k = n * m; k >= 1; --k)
        for (int S = F; S != 0; S = (S - 1) & F)
            if (std::popcount(static_cast<unsigned>(S)) == k) fill_set(S, k);
    print_answer(total_over_dots([](int cell) -> long long { return mem[cell][1 << cell]; }));
    return 0;
}
