// Spoiling a solvable instance: renumbered cells, shifted numbers, and a tile
// asking more bridges than its neighbours can give.
#include "tiles/kit/spoil.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tiles::kit {

namespace {

// What each tile's links allow it: 2p bridges, p its links, and at most its
// capacity, min(2, number) summed over its linked neighbours.
struct Reach {
    std::vector<std::vector<int>> links;
    std::vector<std::vector<int>> capacity;
};

Reach reach_of(const Puzzle& puzzle) {
    Reach reach{std::vector<std::vector<int>>(puzzle.n, std::vector<int>(puzzle.m, 0)), {}};
    reach.capacity = reach.links;
    for (const Pair& link : puzzle.links()) {
        for (const auto& [self, other] : {std::pair{link.first, link.second}, std::pair{link.second, link.first}}) {
            ++reach.links[self.i][self.j];
            reach.capacity[self.i][self.j] += std::min(2, puzzle.at(other).number);
        }
    }
    return reach;
}

bool fits(const Reach& reach, Position p, int number) {
    return number >= 1 && number <= 9 && number <= 2 * reach.links[p.i][p.j];
}

// The tiles of one letter whose number, shifted by `by`, still lies within 1
// and 2p, p their links.
std::vector<Position> shiftable(const Puzzle& puzzle, int side, int by) {
    const Reach reach = reach_of(puzzle);
    std::vector<Position> found;
    for (int i = 0; i < puzzle.n; ++i)
        for (int j = 0; j < puzzle.m; ++j) {
            const Cell& cell = puzzle.cells[i][j];
            if (cell.tile() && cell.side == side && fits(reach, {i, j}, cell.number + by)) found.push_back({i, j});
        }
    return found;
}

void shift_one(suite::Random& random, Puzzle& puzzle, int side, int by) {
    const std::vector<Position> candidates = shiftable(puzzle, side, by);
    if (!candidates.empty()) puzzle.at(random.pick(candidates)).number += by;
}

// Mostly the bridges can reroute, so that the instance stays solvable; where
// they cannot, a screen cannot tell.
void shift_pair(suite::Random& random, Puzzle& puzzle, int by) {
    const std::vector<Position> a_tiles = shiftable(puzzle, 0, by), b_tiles = shiftable(puzzle, 1, by);
    if (a_tiles.empty() || b_tiles.empty()) return;
    puzzle.at(random.pick(a_tiles)).number += by;
    puzzle.at(random.pick(b_tiles)).number += by;
}

void renumber_some(suite::Random& random, Puzzle& puzzle) {
    for (auto k = random.between(1, 3); k > 0; --k) {
        Cell& cell = puzzle.cells[random.between(0, puzzle.n - 1)][random.between(0, puzzle.m - 1)];
        if (cell.tile()) cell.number = static_cast<int>(random.between(0, 9));
    }
}

bool linked(const Puzzle& puzzle, Position x, Position y) {
    for (int d = 0; d < 4; ++d) {
        const auto other = puzzle.neighbour(x.i, x.j, d);
        if (other && other->i == y.i && other->j == y.j) return puzzle.at(x).side != puzzle.at(y).side;
    }
    return false;
}

// One tile asks one bridge more than its capacity, yet no more than 2p: no
// assignment exists. Tiles of the other letter that are not its neighbours
// take as many more, one each at a time, so that the letter totals stay equal
// where they can. Returns false when no tile's capacity is below its 2p.
bool starve(suite::Random& random, Puzzle& puzzle) {
    const Reach reach = reach_of(puzzle);
    std::vector<Position> hungry;
    for (int i = 0; i < puzzle.n; ++i)
        for (int j = 0; j < puzzle.m; ++j)
            if (puzzle.cells[i][j].tile() && puzzle.cells[i][j].number <= reach.capacity[i][j] &&
                fits(reach, {i, j}, reach.capacity[i][j] + 1))
                hungry.push_back({i, j});
    if (hungry.empty()) return false;
    const Position x = random.pick(hungry);
    Cell& starved = puzzle.at(x);
    int more = reach.capacity[x.i][x.j] + 1 - starved.number;
    starved.number += more;
    std::vector<Position> givers;
    for (const Position y : shiftable(puzzle, 1 - starved.side, 1))
        if (!linked(puzzle, x, y)) givers.push_back(y);
    for (; more > 0 && !givers.empty(); --more) {
        const auto k = static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(givers.size()) - 1));
        ++puzzle.at(givers[k]).number;
        if (!fits(reach, givers[k], puzzle.at(givers[k]).number + 1)) givers.erase(givers.begin() + k);
    }
    return true;
}

}  // namespace

void spoil(suite::Random& random, Puzzle& puzzle) {
    const auto how = random.between(0, 99);
    const int by = random.chance(50) ? 1 : -1;
    if (how < 20) return;
    if (how < 35) renumber_some(random, puzzle);
    else if (how < 50) shift_one(random, puzzle, static_cast<int>(random.between(0, 1)), by);
    else if (how < 65 || !starve(random, puzzle)) shift_pair(random, puzzle, by);
}

}  // namespace tiles::kit
