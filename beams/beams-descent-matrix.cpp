// beams-descent-matrix: the weighted number of beam patterns on a grid, by memoised
// recursion over rays prepared once as bit sets with next-dot tables.
#include "beams/descent.hpp"
#include "beams/matrix.hpp"

int main() {
    beam_grid::read_task();
    matrix::generate_checks();
    beam_grid::print_answer(beam_grid::descend<matrix::next_dot>());
    return 0;
}
