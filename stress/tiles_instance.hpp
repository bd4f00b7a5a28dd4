#pragma once
// A tile puzzle instance as the stress runs read and write it.

#include <optional>
#include <string>
#include <vector>

namespace stress {

struct Cell {
    int number = 0;
    int side = -1;  // -1 for an empty cell, 0 for the letter a, 1 for b
    bool tile() const { return side >= 0; }
};

struct Position {
    int i, j;
};

struct Instance {
    int n = 0, m = 0;
    std::vector<std::vector<Cell>> cells;
    int total(int side) const;
    // The next tile from (i, j) in direction d (0 left, 1 right, 2 up, 3 down),
    // whatever empty cells lie between.
    std::optional<Position> neighbour(int i, int j, int d) const;
    const Cell& at(Position p) const { return cells[p.i][p.j]; }
};

// Reads an instance; nullopt when the text is not one within the solvers' limits.
std::optional<Instance> read_instance(const std::string& text);

}  // namespace stress
