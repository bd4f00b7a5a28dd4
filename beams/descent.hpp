#pragma once
// The memoised top-down recursion of the three recursive solvers, which
// differ only in how a slot's next dot is found.

#include <bit>

#include "beams/pattern.hpp"

// V(cell, mask), where `mask` holds `cell`. A set of exactly b dots ends the
// pattern: its value is the dot's own, unreduced, and is never stored.
template <auto next_dot>
long long solve(int cell, int mask) {
    const int k = std::popcount(static_cast<unsigned>(mask));
    if (k == b) return mul[cell / 4][cell % 4];
    if (mem[cell][mask] != -1) return mem[cell][mask];
    const long long res = beam_grid::pattern_value<next_dot>(cell, mask, k, solve<next_dot>);
    mem[cell][mask] = static_cast<int>(res);
    return res;
}

namespace beam_grid {

// The answer: V(x, {x}) summed over every dot x.
template <auto next_dot>
long long descend() {
    return total_over_dots([](int cell) { return solve<next_dot>(cell, 1 << cell); });
}

}  // namespace beam_grid
