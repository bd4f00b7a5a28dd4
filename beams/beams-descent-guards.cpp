// beams-descent-guards: the weighted number of beam patterns on a grid, by memoised
// recursion over rays prepared once as lists of dots.
#include "beams/descent.hpp"
#include "beams/guards.hpp"

int main() {
    read_task();
    guards::generate_checks();
    print_answer(descend<guards::next_dot>());
    return 0;
}
