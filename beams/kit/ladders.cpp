// The beam grid's size ladder. The solvers' work is one evaluation per visited
// set of dots, 2^dots of them, so the ladder counts sets: a rung of 2^d sets
// is a grid of d dots, and only the dot counts of the grids that fit (rows up
// to 5 of up to 4 values) are rungs, up to the largest grid, 5 by 4.
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "beams/kit/kit.hpp"

namespace beam_grid::kit {
namespace {

// The grid of `dots` dots with the most rows, up to 5 rows of up to 4 values.
int rows_of(int dots) {
    for (int rows = 5; rows >= 1; --rows)
        if (dots % rows == 0 && dots / rows <= 4) return rows;
    throw std::invalid_argument("no grid of up to 5 by 4 holds " + std::to_string(dots) + " dots");
}

// Values from 1 to 9, never negative, so that no pattern value is -1 and
// evaluated afresh at each visit; no stopping length, so that every set is
// visited. The lower bound changes only which patterns count, not the work.
void write_sets(suite::Random& random, std::int64_t sets, std::ostream& out) {
    const int dots = std::countr_zero(static_cast<std::uint64_t>(sets));
    const int rows = rows_of(dots), columns = dots / rows;
    out << rows << ' ' << columns << '\n';
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) out << random.between(1, 9) << (j + 1 < columns ? ' ' : '\n');
    out << random.between(1, dots) << " 0\n";
}

}  // namespace

std::vector<suite::Ladder> ladders() {
    // Every solver's time holds the memo's -1 fill at start-up, the same
    // whatever the grid.
    const std::string states = "every (dot, visited set) state once, dots * 2^dots of them";
    return {{
        .name = "beams-sets",
        .parameter = "visited sets (2^dots)",
        .sizes = {1 << 8, 1 << 9, 1 << 10, 1 << 12, 1 << 15, 1 << 16, 1 << 20},
        .write = write_sets,
        .growth =
            {
                {roster().name_of(Role::walking), 1, states + ", walking each ray: n log n"},
                {roster().name_of(Role::lists), 1, states + ", over prepared ray lists: n log n"},
                {roster().name_of(Role::bit_sets), 1, states + ", over prepared ray bit sets: n log n"},
                {roster().name_of(Role::bottom_up), 1,
                 "dots passes over every subset, each subset evaluated for every dot: n log n"},
            },
    }};
}

}  // namespace beam_grid::kit
