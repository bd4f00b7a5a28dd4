#pragma once
// One step of the pattern value V(x, S), the value of a dot x of a visited set
// S with k dots that is not a stopping set, given the values of the sets one
// dot larger.

#include "beams/slots.hpp"

namespace beam_grid {

// `next_dot(cell, slot, di, dj, used)` finds a slot's next dot (or -1);
// `value_of(y, T)` gives V(y, T). Remainders truncate toward zero, so negative
// dot values give negative pattern values.
template <auto next_dot, class ValueOf>
long long pattern_value(int cell, int mask, int k, ValueOf value_of) {
    long long res = k >= a ? 1 : 0;
    // A loop of its own rather than for_each_slot's visit: the compiler keeps
    // the visit out of line in the recursion, with `res` in memory.
    for (const auto [slot, di, dj] : slots) {
        const int y = next_dot(cell, slot, di, dj, mask);
        if (y >= 0) res = (res + value_of(y, mask | 1 << y)) % P;
    }
    return res * mul[cell / 4][cell % 4] % P;
}

}  // namespace beam_grid
