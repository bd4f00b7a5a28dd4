#include "beams/guards.hpp"

#include "beams/slots.hpp"

namespace guards {

std::array<std::array<std::vector<int>, 48>, 20> g;

void generate_checks() {
    for_each_dot([](int, int, int cell) {
        for_each_slot([&](int slot, int di, int dj) {
            int ray = 0;
            for (int x; (x = next_on_ray(cell, slot, di, dj, ray)) >= 0; ray |= 1 << x) g[cell][slot].push_back(x);
        });
    });
}

}  // namespace guards
