/*
 * Parses the text of a tile puzzle into a grid and answers questions about it. read_instance
 * either fills the whole grid or returns nullopt, so callers never see a half-read one.
 */
#include "stress/tiles_instance.hpp"

#include <sstream>

namespace stress {

int Instance::total(int side) const {
    int sum = 0;
    // Empty cells have side -1 and so count for neither letter.
    for (const auto& row : cells)
        for (const Cell& cell : row)
            if (cell.side == side) sum += cell.number;
    return sum;
}

std::optional<Position> Instance::neighbour(int i, int j, int d) const {
    static constexpr int di[] = {0, 0, -1, 1}, dj[] = {-1, 1, 0, 0};
    // Steps before the first test, so the starting cell is never its own neighbour.
    for (i += di[d], j += dj[d]; i >= 0 && i < n && j >= 0 && j < m; i += di[d], j += dj[d])
        if (cells[i][j].tile()) return Position{i, j};
    return std::nullopt;
}

std::optional<Instance> read_instance(const std::string& text) {
    std::istringstream in(text);
    Instance instance;
    if (!(in >> instance.n >> instance.m) || instance.n < 0 || instance.n > 40 || instance.m < 0 || instance.m > 40)
        return std::nullopt;
    instance.cells.assign(instance.n, std::vector<Cell>(instance.m));
    for (auto& row : instance.cells)
        for (Cell& cell : row) {
            char digit, letter;
            // Reading a char skips whitespace, so a cell's two characters may stand apart.
            if (!(in >> digit >> letter)) return std::nullopt;
            if (digit == '.' && letter == '.') continue;
            if (digit < '0' || digit > '9' || (letter != 'a' && letter != 'b')) return std::nullopt;
            cell = {digit - '0', letter == 'a' ? 0 : 1};
        }
    // Anything but whitespace after the last cell rejects the text.
    std::string rest;
    if (in >> rest) return std::nullopt;
    return instance;
}

}  // namespace stress
