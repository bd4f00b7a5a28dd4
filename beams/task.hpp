#pragma once
// The beam grid task: its global tables, built before main runs, and its input
// and output.

#include <utility>

// Rows and columns of the stored grid, the lower length bound and the
// stopping length.
extern int n, m, a, b;
// The dot values; a dot in row r and column c has the cell index r * 4 + c
// whatever the width, so indices run from 0 to 19.
extern int mul[5][4];
// Pattern values by [cell index][visited set], -1 when not computed yet.
extern int mem[20][1 << 20];

// Sign quadrant d is the pair (dxy[d], dxy[d + 1]).
inline constexpr int dxy[5] = {1, 1, -1, -1, 1};
// The line shapes (p, q); there is no (3, 4).
inline constexpr std::pair<int, int> beams[6] = {{0, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 3}};

namespace beam_grid {

// The modulus of the pattern values.
inline constexpr long long P = 998244353;

// Unties and unsynchronises the standard streams, then reads n, m, the grid
// and a, b. A grid of 5 columns is stored transposed, as 5 rows.
void read_task();

// Calls visit(r, c, cell) for every dot of the stored grid, row by row.
template <class Visit>
void for_each_dot(Visit visit) {
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < m; ++c) visit(r, c, r * 4 + c);
}

// The answer: the plain 64-bit sum of value(cell) over every dot, which is not
// reduced by the modulus.
template <class Value>
long long total_over_dots(Value value) {
    long long total = 0;
    for_each_dot([&](int, int, int cell) { total += value(cell); });
    return total;
}

void print_answer(long long answer);

}  // namespace beam_grid
