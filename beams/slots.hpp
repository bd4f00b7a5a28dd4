#pragma once
// The move set: 48 slots in a fixed order, 40 of them used, each a step that
// is repeated along a ray until the first dot not used yet.

#include <array>

#include "beams/task.hpp"

namespace beam_grid {

struct Slot {
    int number, di, dj;
};

// The used slots in slot order: sign quadrant d outermost, then beam j, then
// orientation t; slot number 12 * d + 2 * j + t.
consteval std::array<Slot, 40> used_slots() {
    std::array<Slot, 40> slots{};
    int used = 0;
    for (int d = 0; d < 4; ++d)
        for (int j = 0; j < 6; ++j)
            for (int t = 0; t < 2; ++t) {
                const auto [p, q] = beams[j];
                // The first beam gives one step per quadrant (by its position
                // in the table), and a square shape gives no second orientation.
                if ((j == 0 && t == d % 2) || (t == 1 && p == q)) continue;
                const int s1 = dxy[d], s2 = dxy[d + 1];
                slots[used++] = {12 * d + 2 * j + t, s1 * (t == 0 ? p : q), s2 * (t == 0 ? q : p)};
            }
    return slots;
}

// The used slots, worked out at compile time, out of the solvers' inner loops.
inline constexpr std::array<Slot, 40> slots = used_slots();

// Calls visit(slot, di, dj) for every used slot in slot order.
template <class Visit>
void for_each_slot(Visit visit) {
    for (const Slot& slot : slots) visit(slot.number, slot.di, slot.dj);
}

// The next dot of the slot with step (di, dj) from `cell`, found by walking
// its ray: the first dot whose bit is clear in `used`, or -1 when the ray
// leaves the grid first.
inline int next_on_ray(int cell, int /*slot*/, int di, int dj, int used) {
    for (int r = cell / 4 + di, c = cell % 4 + dj; 0 <= r && r < n && 0 <= c && c < m; r += di, c += dj) {
        const int x = r * 4 + c;
        if (!(used >> x & 1)) return x;
    }
    return -1;
}

}  // namespace beam_grid
