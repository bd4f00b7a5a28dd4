// beams-descent-guards: the weighted number of beam patterns on a grid, by memoised
// recursion over rays prepared once as lists of dots.
#include "beams/descent.hpp"
#include "beams/guards.hpp"

int main() {
    beam_grid::read_task();
    guards::generate_checks();
    beam_grid::print_answer(beam_grid::descend<guards::next_dot>());
    return 0;
}
