// beams-descent-matrix: the weighted number of beam patterns on a grid, by memoised
// recursion over rays prepared once as bit sets with next-dot tables.
#include "beams/descent.hpp"
#include "beams/matrix.hpp"

int main() {
    read_task();
    matrix::generate_checks();
    print_answer(descend<matrix::next_dot>());
    return 0;
}
