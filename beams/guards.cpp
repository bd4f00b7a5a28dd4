// The rays of beams-descent-guards, prepared as lists of dots.
#include "beams/guards.hpp"

#include "beams/slots.hpp"

namespace guards {

using beam_grid::for_each_dot;
using beam_grid::for_each_slot;
using beam_grid::next_on_ray;

std::array<std::array<std::vector<int>, 48>, 20> g;

// Appends to the lists, so preparing another grid needs clear_checks() first.
void generate_checks() {
    for_each_dot([](int, int, int cell) {
        for_each_slot([&](int slot, int di, int dj) {
            int ray = 0;
            // Each dot found is marked as used, so the next call looks past it: with dots 1 and 2
            // on the ray, `ray` goes 0, 2, 6, and a negative result ends the list.
            for (int x; (x = next_on_ray(cell, slot, di, dj, ray)) >= 0; ray |= 1 << x) g[cell][slot].push_back(x);
        });
    });
}

void clear_checks() {
    for (auto& cell : g)
        for (auto& list : cell) list.clear();
}

}  // namespace guards
