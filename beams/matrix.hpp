#pragma once
// Rays prepared as bit sets: for every dot and slot, the ray's dots as a bit
// set and a table from each subset of it to the slot's next dot.

#include <array>
#include <map>

namespace matrix {

// [cell index][slot number]; 0 and an empty map for skipped slots and cells
// off the grid.
extern std::array<std::array<int, 48>, 20> gmask;
extern std::array<std::array<std::map<int, int>, 48>, 20> g;

// Fills gmask and g from the stored grid; called once, after the input is read.
void generate_checks();
// Back to the start-up contents, so that another grid can be prepared.
void clear_checks();

// The slot's next dot given the visited set `used`, or -1.
inline int next_dot(int cell, int slot, int, int, int used) {
    const int R = gmask[cell][slot];
    return R == 0 ? -1 : g[cell][slot].at(used & R);
}

}  // namespace matrix
