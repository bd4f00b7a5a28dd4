// beams-descent: the weighted number of beam patterns on a grid, by memoised
// recursion that walks each slot's ray at every visit.
#include "beams/descent.hpp"

int main() {
    beam_grid::read_task();
    beam_grid::print_answer(beam_grid::descend<beam_grid::next_on_ray>());
    return 0;
}
