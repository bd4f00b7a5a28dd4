#pragma once
// The test side's own model of a tile puzzle instance: the grid, the
// neighbour and link rule, and the one reader of its text. The solvers' model
// (tiles/instance.hpp) is not used here, so that each can check the other.

#include <optional>
#include <string>
#include <vector>

#include "kit/reader.hpp"

namespace tiles::kit {

// The largest row and column count of the task.
inline constexpr int largest_side = 40;

struct Cell {
    int number = 0;
    int side = -1;  // -1 for an empty cell, 0 for the letter a, 1 for b
    bool tile() const { return side >= 0; }
};

struct Position {
    int i, j;
};

// Two neighbouring tiles: the first lies left of or above the second and faces
// it in direction d1 (0 left, 1 right, 2 up, 3 down); the second faces back in d2.
struct Pair {
    Position first, second;
    int d1, d2;
};

struct Puzzle {
    int n = 0, m = 0;
    std::vector<std::vector<Cell>> cells;

    Cell& at(Position p) { return cells[p.i][p.j]; }
    const Cell& at(Position p) const { return cells[p.i][p.j]; }
    // The sum of the numbers of the tiles with this letter.
    int total(int side) const;
    // The next tile from (i, j) in direction d, whatever empty cells lie between.
    std::optional<Position> neighbour(int i, int j, int d) const;
    // Neighbours of different letters, the pairs that may carry bridges: the row
    // links, then the column links, each in row-major order of its first tile.
    std::vector<Pair> links() const;
    bool has_zero_tile() const;
};

// An empty puzzle of n rows and m columns.
Puzzle empty_puzzle(int n, int m);

// ".." for an empty cell, else the tile's digit and letter.
std::string cell_text(const Cell& cell);
// The instance in the canonical layout: "n m", then a line per row.
std::string text_of(const Puzzle& puzzle);

// Reads one instance token by token, failing at the first item outside the
// task's constraints.
Puzzle read_puzzle(suite::Reader& in);
// The instance a text holds, with any whitespace; nullopt when it is not a valid one.
std::optional<Puzzle> parse_puzzle(const std::string& text);

}  // namespace tiles::kit
