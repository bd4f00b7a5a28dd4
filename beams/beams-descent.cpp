// beams-descent: the weighted number of beam patterns on a grid, by memoised
// recursion that walks each slot's ray at every visit.
#include "beams/descent.hpp"

int main() {
    read_task();
    print_answer(descend<next_on_ray>());
    return 0;
}
