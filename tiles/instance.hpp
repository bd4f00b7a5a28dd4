#pragma once
// The tile puzzle instance as every solver reads it, and the link rule.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <vector>

#include "tiles/square.hpp"

namespace tiles {

// Directions of a tile; bit d of a cell's dirMask marks a link in direction d.
inline constexpr int dir_left = 0;
inline constexpr int dir_right = 1;
inline constexpr int dir_up = 2;
inline constexpr int dir_down = 3;

struct Instance {
    int n = 0;  // rows
    int m = 0;  // columns
    // The cells read, row-major. When the input ends early this holds fewer
    // than n * m cells; the rest are empty. Keeping only what was read bounds
    // the memory by the input, whatever n and m claim.
    std::vector<square> cells;
    // rowCells[i]: the columns of row i's tiles, increasing; colCells[j]: the
    // rows of column j's tiles, increasing. Rows and columns past the last
    // tile read may be missing: they hold no tile.
    std::vector<std::vector<int>> rowCells;
    std::vector<std::vector<int>> colCells;
    // Wide enough for any number of cells a huge input can hold.
    std::int64_t a_total = 0;
    std::int64_t b_total = 0;

    std::size_t index(int i, int j) const { return static_cast<std::size_t>(i) * m + j; }
    square at(int i, int j) const {
        const std::size_t k = index(i, j);
        return k < cells.size() ? cells[k] : square{};
    }
};

// Unties standard input from standard output and unsynchronises the streams.
void set_up_streams();

// Reads n and m, then the cells. Fails on a negative size, a size above its
// limit, or a cell that starts with neither '.' nor a digit.
Instance read_instance(std::istream& in, int max_rows, int max_columns);

// Two neighbouring tiles of different letters: the first lies left of or above
// the second and faces it in direction d1; the second faces back in d2.
struct TileLink {
    int i1, j1, d1;
    int i2, j2, d2;
};

// Visits every link: the row links row by row, then the column links column by
// column, each list from its first tile on.
template <class Visit>
void for_each_link(const Instance& inst, Visit visit) {
    for (std::size_t i = 0; i < inst.rowCells.size(); ++i) {
        const int row = static_cast<int>(i);
        const std::vector<int>& tiles = inst.rowCells[i];
        for (std::size_t k = 1; k < tiles.size(); ++k)
            if (inst.at(row, tiles[k - 1]).side != inst.at(row, tiles[k]).side)
                visit(TileLink{row, tiles[k - 1], dir_right, row, tiles[k], dir_left});
    }
    for (std::size_t j = 0; j < inst.colCells.size(); ++j) {
        const int column = static_cast<int>(j);
        const std::vector<int>& tiles = inst.colCells[j];
        for (std::size_t k = 1; k < tiles.size(); ++k)
            if (inst.at(tiles[k - 1], column).side != inst.at(tiles[k], column).side)
                visit(TileLink{tiles[k - 1], column, dir_down, tiles[k], column, dir_up});
    }
}

// Visits every cell read, row-major, as (i, j, k) with k its index in cells.
template <class Visit>
void for_each_cell(const Instance& inst, Visit visit) {
    for (std::size_t k = 0; k < inst.cells.size(); ++k)
        visit(static_cast<int>(k / inst.m), static_cast<int>(k % inst.m), k);
}

// The dirMask of every cell read, indexed like cells.
std::vector<std::uint8_t> mark_links(const Instance& inst);

}  // namespace tiles
