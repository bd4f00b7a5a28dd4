#pragma once
// Rays prepared as lists: for every dot and slot, the ray's dots nearest first.

#include <array>
#include <vector>

namespace guards {

// [cell index][slot number]; empty for skipped slots and cells off the grid.
extern std::array<std::array<std::vector<int>, 48>, 20> g;

// Fills g from the stored grid; called once, after the input is read.
void generate_checks();
// Back to the start-up contents, so that another grid can be prepared.
void clear_checks();

// The slot's next dot: the first listed dot whose bit is clear in `used`.
inline int next_dot(int cell, int slot, int, int, int used) {
    for (const int x : g[cell][slot])
        if (!(used >> x & 1)) return x;
    return -1;
}

}  // namespace guards
