// The test side's model of an instance: neighbours, links, totals, and the one
// reader of the instance text.
#include "tiles/kit/puzzle.hpp"

#include <sstream>

namespace tiles::kit {

// Answers questions about a grid and converts it to and from text. Reading goes through
// read_puzzle, which checks both sizes before it allocates the grid and each cell as it arrives;
// parse_puzzle wraps it for a whole string, and text_of writes the same format back. links() rests
// on neighbour(), and both scan the cells anew at each call, so edits to a cell show at once. They
// trust n and m to match the dimensions of cells.
int Puzzle::total(int side) const {
    int sum = 0;
    for (const auto& row : cells)
        for (const Cell& cell : row)
            if (cell.side == side) sum += cell.number;
    return sum;
}

// The loop steps before its first look, so the starting cell is never returned. From the first
// cell of "1a..2b" with d = 1 it passes the empty cell and returns column 2, counted from 0. The
// direction must be 0 to 3, as it indexes both step tables.
std::optional<Position> Puzzle::neighbour(int i, int j, int d) const {
    static constexpr int di[] = {0, 0, -1, 1}, dj[] = {-1, 1, 0, 0};
    for (i += di[d], j += dj[d]; i >= 0 && i < n && j >= 0 && j < m; i += di[d], j += dj[d])
        if (cells[i][j].tile()) return Position{i, j};
    return std::nullopt;
}

std::vector<Pair> Puzzle::links() const {
    std::vector<Pair> found;
    // Each pair once, from its left or its upper tile.
    for (int d : {1, 3})
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j) {
                if (!cells[i][j].tile()) continue;
                const auto other = neighbour(i, j, d);
                // A nearest tile of the same letter gives no link and also hides whatever lies
                // behind it. Flipping the lowest bit reverses a direction: right, 1, becomes left,
                // 0, and down, 3, becomes up, 2.
                if (other && at(*other).side != cells[i][j].side) found.push_back({{i, j}, *other, d, d ^ 1});
            }
    return found;
}

// Empty cells hold the number 0 too, so the tile() test is what keeps them from counting.
bool Puzzle::has_zero_tile() const {
    for (const auto& row : cells)
        for (const Cell& cell : row)
            if (cell.tile() && cell.number == 0) return true;
    return false;
}

Puzzle empty_puzzle(int n, int m) { return {n, m, std::vector<std::vector<Cell>>(n, std::vector<Cell>(m))}; }

std::string cell_text(const Cell& cell) {
    if (!cell.tile()) return "..";
    // The number must be 0 to 9 to stay a single digit; 10 would come out as ':'.
    return {static_cast<char>('0' + cell.number), cell.side == 0 ? 'a' : 'b'};
}

std::string text_of(const Puzzle& puzzle) {
    std::string text = std::to_string(puzzle.n) + " " + std::to_string(puzzle.m) + "\n";
    for (const auto& row : puzzle.cells) {
        for (const Cell& cell : row) text += cell_text(cell);
        text += "\n";
    }
    return text;
}

namespace {

// A size from 0 to the largest side; `unit` names it in the messages ("rows").
int read_size(suite::Reader& in, std::string_view what, std::string_view unit) {
    // The range is checked on the 64-bit value, so the cast to int below cannot change it.
    const std::int64_t value = in.integer(what);
    if (value < 0) in.fail(std::to_string(value) + " " + std::string(unit) + ", below 0");
    if (value > largest_side)
        in.fail(std::to_string(value) + " " + std::string(unit) + ", above the limit of " +
                std::to_string(largest_side));
    return static_cast<int>(value);
}

std::string shown_char(char c) { return suite::shown(static_cast<unsigned char>(c)); }

// Two characters: ".." or a digit and a letter. Rows and columns count from 1 here.
Cell read_cell(suite::Reader& in, int row, int column) {
    const std::string where = "the cell at row " + std::to_string(row) + ", column " + std::to_string(column);
    const char first = in.character(where);
    const bool digit = first >= '0' && first <= '9';
    // Judged before the second character is read, so the message points at the first: in "1axb" it
    // names column 3.
    if (first != '.' && !digit) in.fail(where + " starts with " + shown_char(first) + ", neither '.' nor a digit");
    const char second = in.character("the second character of " + where);
    if (!digit) {
        if (second != '.') in.fail(where + " starts with '.' but goes on with " + shown_char(second) + ", not '.'");
        return {};
    }
    if (second != 'a' && second != 'b')
        in.fail(where + " has the letter " + shown_char(second) + ", neither 'a' nor 'b'");
    return {first - '0', second == 'a' ? 0 : 1};
}

}  // namespace

Puzzle read_puzzle(suite::Reader& in) {
    const int n = read_size(in, "the row count", "rows");
    in.space();
    const int m = read_size(in, "the column count", "columns");
    in.line_end();
    // Both sizes are within 0 to 40 by now, so a huge claimed grid is refused before any memory is
    // taken for it.
    Puzzle puzzle = empty_puzzle(n, m);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) puzzle.cells[i][j] = read_cell(in, i + 1, j + 1);
        in.line_end();
    }
    return puzzle;
}

std::optional<Puzzle> parse_puzzle(const std::string& text) {
    std::istringstream in(text);
    suite::Reader reader(in, suite::Layout::any_whitespace);
    try {
        Puzzle puzzle = read_puzzle(reader);
        // Without this call, text left over after a complete instance would be accepted.
        reader.end();
        return puzzle;
    } catch (const suite::Violation&) {
        return std::nullopt;
    }
}

}  // namespace tiles::kit
