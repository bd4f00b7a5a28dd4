// The tile puzzle's size ladder: grids filled with 25 to 1600 tiles, the
// whole 40 by 40 grid at the top, whose answer is YES, so that the matching
// solvers match every slot.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tiles/kit/kit.hpp"
#include "tiles/kit/puzzle.hpp"

namespace tiles::kit {
namespace {

// `tiles` tiles filling the grid's rows of up to 40 cells in row order, the
// last row partly, letters as a chessboard so that every side neighbour is a
// link, and 1 or 2 bridges drawn on each link: every tile's number counts
// its bridges, so the instance is solvable.
void write_tiles(suite::Random& random, std::int64_t tiles, std::ostream& out) {
    const int count = static_cast<int>(tiles);
    const int m = std::min(count, largest_side);
    Puzzle puzzle = empty_puzzle((count + m - 1) / m, m);
    for (int c = 0; c < count; ++c) puzzle.cells[c / m][c % m] = {0, (c / m + c % m) % 2};
    for (const Pair& link : puzzle.links()) {
        const int laid = static_cast<int>(random.between(1, 2));
        puzzle.at(link.first).number += laid;
        puzzle.at(link.second).number += laid;
    }
    out << text_of(puzzle);
}

}  // namespace

std::vector<suite::Ladder> ladders() {
    // The matching solvers' tables are sized for the largest grid whatever
    // the instance (12800 ids a side), a fixed cost below the growing part.
    return {{
        .name = "tiles-count",
        .parameter = "tiles",
        .sizes = {25, 50, 100, 200, 400, 800, 1600},
        .write = write_tiles,
        .growth =
            {
                {roster().name_of(Role::layered), 1.5,
                 "layered phases: about the square root of the vertices' count of phases, each linear in the graph"},
                {roster().name_of(Role::picture), 2, "a search per left vertex, each up to linear in the graph"},
                {roster().name_of(Role::augment), 2, "a search per left vertex, each up to linear in the graph"},
                {roster().name_of(Role::screen), 1, "one pass over the cells and one over the links"},
            },
    }};
}

}  // namespace tiles::kit
