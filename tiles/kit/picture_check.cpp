// Reading a solution picture back, mark by mark, and checking it against the
// instance and the verdict.
#include "tiles/kit/picture_check.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace tiles::kit {

namespace {

using Marks = std::array<int, 4>;  // bridges drawn in directions left, right, up, down

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The number of bridges a mark stands for, or -1 for a character that is no mark.
int bridges(char mark, char single) { return mark == ' ' ? 0 : mark == single ? 1 : mark == '#' ? 2 : -1; }

// Reads the picture's marks cell by cell; nullopt when the picture is malformed.
std::optional<std::vector<std::vector<Marks>>> read_picture(const Puzzle& puzzle, const std::string& err) {
    const auto lines = lines_of(err);
    if (static_cast<int>(lines.size()) != 3 * puzzle.n || (!err.empty() && err.back() != '\n')) return std::nullopt;
    std::vector<std::vector<Marks>> marks(puzzle.n, std::vector<Marks>(puzzle.m));
    for (int i = 0; i < puzzle.n; ++i) {
        for (int k = 0; k < 3; ++k)
            if (static_cast<int>(lines[3 * i + k].size()) != 3 * puzzle.m) return std::nullopt;
        for (int j = 0; j < puzzle.m; ++j) {
            auto at = [&](int line, int column) { return lines[3 * i + line][3 * j + column]; };
            const Cell& cell = puzzle.cells[i][j];
            const std::string drawn = {at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1),
                                       at(1, 2), at(2, 0), at(2, 1), at(2, 2)};
            if (cell.number == 0) {
                if (drawn != std::string(9, ' ')) return std::nullopt;
                continue;
            }
            Marks& m = marks[i][j] = {bridges(at(1, 0), '-'), bridges(at(1, 2), '-'), bridges(at(0, 1), '|'),
                                      bridges(at(2, 1), '|')};
            if (at(1, 1) != '0' + cell.number || at(0, 0) != ' ' || at(0, 2) != ' ' || at(2, 0) != ' ' ||
                at(2, 2) != ' ' || std::find(m.begin(), m.end(), -1) != m.end())
                return std::nullopt;
        }
    }
    return marks;
}

// What is wrong with a picture, if anything: marks must pair up across links
// (a tile written with 0 is not drawn, so its links go unchecked), and on YES
// every drawn tile's marks add up to its number.
std::optional<std::string> picture_fault(const Puzzle& puzzle, const std::string& err, bool yes) {
    const auto marks = read_picture(puzzle, err);
    if (!marks) return "draws a malformed picture";
    for (int i = 0; i < puzzle.n; ++i)
        for (int j = 0; j < puzzle.m; ++j) {
            const Cell& cell = puzzle.cells[i][j];
            if (cell.number == 0) continue;
            const Marks& m = (*marks)[i][j];
            const std::string where = " at row " + std::to_string(i) + ", column " + std::to_string(j);
            for (int d = 0; d < 4; ++d) {
                const auto other = puzzle.neighbour(i, j, d);
                if ((!other || puzzle.at(*other).side == cell.side) && m[d] != 0)
                    return "draws a bridge without a link" + where;
                if (!other || puzzle.at(*other).number == 0) continue;
                // Directions 0 and 1, and 2 and 3, face each other.
                if ((*marks)[other->i][other->j][d ^ 1] != m[d]) return "draws unmatched bridge marks" + where;
            }
            if (yes && m[0] + m[1] + m[2] + m[3] != cell.number)
                return "answers YES but its marks" + where + " add up to " + std::to_string(m[0] + m[1] + m[2] + m[3]);
        }
    return std::nullopt;
}

// What the error stream must hold instead of a picture, if anything.
std::optional<std::string> fixed_diagnostic(const Puzzle& puzzle) {
    if (puzzle.n == 0) return "";
    if (puzzle.total(0) != puzzle.total(1))
        return "o=" + std::to_string(puzzle.total(1)) + " b=" + std::to_string(puzzle.total(0)) + "\n";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> error_stream_fault(const Puzzle& puzzle, const std::string& err, bool yes) {
    if (const auto diagnostic = fixed_diagnostic(puzzle))
        return err == *diagnostic ? std::nullopt : std::optional<std::string>("writes the wrong diagnostic");
    return picture_fault(puzzle, err, yes);
}

}  // namespace tiles::kit
