// Reading the instance cell by cell, and the links it holds.
#include "tiles/instance.hpp"

#include <iostream>
#include <string>

#include "common/fail.hpp"

namespace tiles {

// Builds an Instance in one pass over the input: cells arrive row by row, so the per-row and
// per-column tile lists come out increasing without a sort. The link walk relies on that order,
// and mark_links turns its visits into one bit mask per cell read. set_up_streams belongs before
// the first input or output, since the effect of unsynchronising later is implementation-defined.
void set_up_streams() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
}

namespace {

void check_size(const char* what, int value, int limit) {
    if (value < 0) fail(std::string(what) + " " + std::to_string(value) + " is negative");
    if (value > limit) fail(std::string(what) + " " + std::to_string(value) + " is above " + std::to_string(limit));
}

void add_tile(Instance& inst, int i, int j, char digit, char letter) {
    if (digit < '0' || digit > '9')
        fail("the cell at row " + std::to_string(i) + ", column " + std::to_string(j) +
             " starts with neither '.' nor a digit");
    const square tile{static_cast<std::int8_t>(digit - '0'), static_cast<std::uint8_t>(letter == 'a' ? 0 : 1)};
    inst.cells.push_back(tile);
    // Grows only as far as this tile's row, so a lone tile in row 0 leaves one entry whatever n
    // is.
    if (inst.rowCells.size() <= static_cast<std::size_t>(i)) inst.rowCells.resize(i + 1);
    if (inst.colCells.size() <= static_cast<std::size_t>(j)) inst.colCells.resize(j + 1);
    inst.rowCells[i].push_back(j);
    inst.colCells[j].push_back(i);
    (tile.side == 0 ? inst.a_total : inst.b_total) += tile.number;
}

}  // namespace

Instance read_instance(std::istream& in, int max_rows, int max_columns) {
    Instance inst;
    if (!(in >> inst.n >> inst.m)) fail("expected the row count and the column count");
    check_size("row count", inst.n, max_rows);
    check_size("column count", inst.m, max_columns);
    // Widened before multiplying, since large limits would let an int product overflow.
    const std::int64_t cell_count = std::int64_t{inst.n} * inst.m;
    char first, second;
    // A cell counts as read only with both its characters; the rest stay empty.
    for (std::int64_t k = 0; k < cell_count && in >> first >> second; ++k) {
        // A zero m gives a zero cell_count, so these divisions are not reached.
        if (first == '.') inst.cells.push_back(square{});
        else add_tile(inst, static_cast<int>(k / inst.m), static_cast<int>(k % inst.m), first, second);
    }
    return inst;
}

std::vector<std::uint8_t> mark_links(const Instance& inst) {
    std::vector<std::uint8_t> dirMask(inst.cells.size(), 0);
    for_each_link(inst, [&](const TileLink& l) {
        // Bits add up: links right (1) and down (3) give 2 | 8 = 10.
        dirMask[inst.index(l.i1, l.j1)] |= 1 << l.d1;
        dirMask[inst.index(l.i2, l.j2)] |= 1 << l.d2;
    });
    return dirMask;
}

}  // namespace tiles
