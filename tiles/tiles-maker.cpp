// tiles-maker: writes a random tile puzzle instance, grown one bridge at a
// time, as a fixed function of its command line: seed word, rows, columns,
// bridges, the missing ones drawn.

#include "testlib.h"
#include "tiles/square.hpp"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <exception>
#include <string>
#include <vector>

namespace {

struct Grid {
    int n = 0;
    int m = 0;
    std::vector<square> cells;  // row-major
    // Ordered pairs of side neighbours (x, y) with y empty and x below 8:
    // each is a bridge that can still be placed, and while there is none the
    // attempts can never succeed.
    long long open_pairs = 0;

    std::size_t index(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(m) + static_cast<std::size_t>(c);
    }
    square& at(int r, int c) { return cells[index(r, c)]; }
    const square& at(int r, int c) const { return cells[index(r, c)]; }
};

// n * m as the 32-bit int product, wrapping past the int range.
int wrapping_product(int n, int m) {
    return static_cast<int>(static_cast<std::uint32_t>(n) * static_cast<std::uint32_t>(m));
}

Grid create_grid(int n, int m) {
    if (n < 0 || m < 0) quitf(_fail, "cannot create a grid of %d rows and %d columns", n, m);
    Grid g{n, m, {}, 0};
    try {
        g.cells.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(m));
    } catch (const std::exception&) {  // bad_alloc, or length_error beyond what a vector can hold
        quitf(_fail, "not enough memory for a grid of %d rows and %d columns", n, m);
    }
    // Every cell is empty: each pair of side neighbours counts in both orders.
    if (!g.cells.empty())
        g.open_pairs = 2 * (static_cast<long long>(n) * (m - 1LL) + static_cast<long long>(m) * (n - 1LL));
    return g;
}

constexpr int dr[4] = {0, 0, -1, 1};
constexpr int dc[4] = {-1, 1, 0, 0};

// The open pairs that have the cell (r, c) at either end.
long long open_pairs_at(const Grid& g, int r, int c) {
    const square& x = g.at(r, c);
    long long pairs = 0;
    for (int d = 0; d < 4; ++d) {
        const int r2 = r + dr[d];
        const int c2 = c + dc[d];
        if (r2 < 0 || r2 >= g.n || c2 < 0 || c2 >= g.m) continue;
        const square& y = g.at(r2, c2);
        pairs += (y.number == 0 && x.number < 8) + (x.number == 0 && y.number < 8);
    }
    return pairs;
}

// One more bridge at the cell (r, c), with the open pairs kept up to date.
void add_bridge_end(Grid& g, int r, int c) {
    g.open_pairs -= open_pairs_at(g, r, c);
    ++g.at(r, c).number;
    g.open_pairs += open_pairs_at(g, r, c);
}

// Every cell after the start (r, c) up to and including the target (r2, c2),
// on one row or column, is empty.
bool path_is_empty(const Grid& g, int r, int c, int r2, int c2) {
    const int step_r = (r2 > r) - (r2 < r);
    const int step_c = (c2 > c) - (c2 < c);
    do {
        r += step_r;
        c += step_c;
        if (g.at(r, c).number != 0) return false;
    } while (r != r2 || c != c2);
    return true;
}

// One attempt at a bridge; false when the drawn target cannot take it.
bool attempt(Grid& g) {
    int r, c;
    do {
        r = rnd.next(0, g.n - 1);
        c = rnd.next(0, g.m - 1);
    } while (g.at(r, c).number == 8);
    int r2 = r, c2 = c;
    if (rnd.next(0, 1) == 1) c2 = rnd.next(0, g.m - 1);
    else r2 = rnd.next(0, g.n - 1);
    if ((r2 == r && c2 == c) || !path_is_empty(g, r, c, r2, c2)) return false;
    add_bridge_end(g, r2, c2);
    g.at(r2, c2).side = static_cast<std::uint8_t>(g.at(r, c).side ^ 1);
    add_bridge_end(g, r, c);
    return true;
}

void place_bridges(Grid& g, int k) {
    // With no cells at all the first draw fails on its empty range instead.
    const bool has_cells = !g.cells.empty();
    if (has_cells && k < 0) quitf(_fail, "the bridge count %d is negative", k);
    const int total = k;
    while (k != 0) {
        if (has_cells && g.open_pairs == 0)
            quitf(_fail, "%d of %d bridges cannot be placed: no empty cell is next to a cell with fewer than 8 bridges",
                  k, total);
        if (attempt(g)) --k;
    }
}

void write_grid(const Grid& g) {
    std::string line;
    for (int r = 0; r < g.n; ++r) {
        line.clear();
        for (int c = 0; c < g.m; ++c) {
            const square& cell = g.at(r, c);
            if (cell.number == 0) {
                line += "..";
            } else {
                line += static_cast<char>('0' + cell.number);
                line += cell.side == 1 ? 'a' : 'b';
            }
        }
        line += '\n';
        std::cout << line;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const int n = argc >= 3 ? opt<int>(2) : rnd.next(1, 40);
    const int m = argc >= 4 ? opt<int>(3) : rnd.next(1, 40);
    std::cout << n << ' ' << m << '\n';
    const int k = argc >= 5 ? opt<int>(4) : rnd.next(0, wrapping_product(n, m));
    Grid g = create_grid(n, m);
    place_bridges(g, k);
    write_grid(g);
    // Said outright: the fuzzing front builds this function under another name,
    // where falling off the end would return no value.
    return 0;
}
