// The rays of beams-descent-matrix, prepared as bit sets with next-dot tables.
#include "beams/matrix.hpp"

#include "beams/slots.hpp"

namespace matrix {

using beam_grid::for_each_dot;
using beam_grid::for_each_slot;
using beam_grid::next_on_ray;

std::array<std::array<int, 48>, 20> gmask;
std::array<std::array<std::map<int, int>, 48>, 20> g;

void generate_checks() {
    for_each_dot([](int, int, int cell) {
        for_each_slot([&](int slot, int di, int dj) {
            int& R = gmask[cell][slot];
            for (int x; (x = next_on_ray(cell, slot, di, dj, R)) >= 0;) R |= 1 << x;
            // Every subset of the ray, the whole ray first and the empty set last.
            for (int T = R;; T = (T - 1) & R) {
                g[cell][slot][T] = next_on_ray(cell, slot, di, dj, T);
                if (T == 0) break;
            }
        });
    });
}

void clear_checks() {
    for (auto& cell : gmask) cell.fill(0);
    for (auto& cell : g)
        for (auto& table : cell) table.clear();
}

}  // namespace matrix
