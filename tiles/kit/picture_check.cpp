// Reading a solution picture back, mark by mark, and checking it against the
// instance.
#include "tiles/kit/picture_check.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace tiles::kit {

namespace {

using Marks = std::array<int, 4>;  // bridges drawn in directions left, right, up, down
using Drawing = std::vector<std::vector<Marks>>;

constexpr std::array<std::string_view, 4> toward = {"to the left", "to the right", "upward", "downward"};

std::string place(int i, int j) { return "row " + std::to_string(i + 1) + ", column " + std::to_string(j + 1); }

suite::Check malformed(std::string message) { return {suite::CheckVerdict::presentation_error, std::move(message)}; }
suite::Check wrong(std::string message) { return {suite::CheckVerdict::wrong_answer, std::move(message)}; }

std::string counted(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The lines of a picture, each ended by a line break; nullopt when the last one is not.
std::optional<std::vector<std::string_view>> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The number of bridges a mark stands for, or -1 for a character that is no mark.
int bridges(char mark, char single) { return mark == ' ' ? 0 : mark == single ? 1 : mark == '#' ? 2 : -1; }

// Reads the three by three characters of one cell into its marks, or says why they draw no cell of the instance.
std::optional<suite::Check> read_cell(const Cell& cell, const std::array<std::string_view, 3>& rows, Marks& marks,
                                      const std::string& where) {
    auto found = [&](int line, int column, std::string_view expected) {
        return malformed(where + ": found " + suite::shown(static_cast<unsigned char>(rows[line][column])) + " where " +
                         std::string(expected) + " is drawn");
    };
    for (int line = 0; line < 3; ++line)
        for (int column = 0; column < 3; ++column)
            if ((cell.number == 0 || (line != 1 && column != 1)) && rows[line][column] != ' ')
                return found(line, column, "a blank");
    if (cell.number == 0) return std::nullopt;
    if (rows[1][1] != '0' + cell.number) return found(1, 1, "the tile's number " + std::to_string(cell.number));
    marks = {bridges(rows[1][0], '-'), bridges(rows[1][2], '-'), bridges(rows[0][1], '|'), bridges(rows[2][1], '|')};
    constexpr std::array<std::array<int, 2>, 4> spot = {{{1, 0}, {1, 2}, {0, 1}, {2, 1}}};
    for (int d = 0; d < 4; ++d)
        if (marks[d] < 0) return found(spot[d][0], spot[d][1], d < 2 ? "a blank, '-' or '#'" : "a blank, '|' or '#'");
    return std::nullopt;
}

// Reads the picture's marks cell by cell, or says how it is not a picture of the instance.
std::optional<suite::Check> read_picture(const Puzzle& puzzle, const std::string& picture, Drawing& drawing) {
    const auto lines = lines_of(picture);
    if (!lines) return malformed("the picture's last line has no line break");
    if (lines->size() != 3 * static_cast<std::size_t>(puzzle.n))
        return malformed("the picture has " + counted(lines->size(), "line") + ", expected " +
                         std::to_string(3 * puzzle.n) + ", three for each row");
    for (std::size_t k = 0; k < lines->size(); ++k)
        if ((*lines)[k].size() != 3 * static_cast<std::size_t>(puzzle.m))
            return malformed("line " + std::to_string(k + 1) + " has " + counted((*lines)[k].size(), "character") +
                             ", expected " + std::to_string(3 * puzzle.m) + ", three for each column");
    drawing.assign(puzzle.n, std::vector<Marks>(puzzle.m, Marks{}));
    for (int i = 0; i < puzzle.n; ++i)
        for (int j = 0; j < puzzle.m; ++j) {
            std::array<std::string_view, 3> rows;
            for (int line = 0; line < 3; ++line)
                rows[line] = (*lines)[3 * i + line].substr(3 * static_cast<std::size_t>(j), 3);
            if (auto fault = read_cell(puzzle.cells[i][j], rows, drawing[i][j], place(i, j))) return fault;
        }
    return std::nullopt;
}

// The first bridge or tile at fault under the rule; the drawing's bridge count when none is.
suite::Check check_drawing(const Puzzle& puzzle, const Drawing& drawing, PictureRule rule) {
    int total = 0;
    for (int i = 0; i < puzzle.n; ++i)
        for (int j = 0; j < puzzle.m; ++j) {
            const Cell& cell = puzzle.cells[i][j];
            if (cell.number == 0) continue;
            const Marks& m = drawing[i][j];
            const std::string where = place(i, j);
            for (int d = 0; d < 4; ++d) {
                if (m[d] == 0) continue;
                const auto other = puzzle.neighbour(i, j, d);
                if (!other || puzzle.at(*other).side == cell.side)
                    return wrong(where + ": a bridge " + std::string(toward[d]) +
                                 " reaches no tile of the other letter");
                if (puzzle.at(*other).number == 0) {
                    if (!rule.zero_tiles_bare) continue;
                    return wrong(where + ": a bridge " + std::string(toward[d]) + " reaches " +
                                 place(other->i, other->j) + ", a tile numbered 0");
                }
                // Directions 0 and 1, and 2 and 3, face each other.
                const int back = drawing[other->i][other->j][d ^ 1];
                if (back != m[d])
                    return wrong(where + ": " + counted(m[d], "bridge") + " " + std::string(toward[d]) + ", but " +
                                 place(other->i, other->j) + " draws " + std::to_string(back) + " back");
            }
            const int sum = m[0] + m[1] + m[2] + m[3];
            if (rule.numbers_met && sum != cell.number)
                return wrong(where + ": the tile numbered " + std::to_string(cell.number) + " has " +
                             counted(sum, "bridge"));
            total += sum;
        }
    return {suite::CheckVerdict::ok, counted(total / 2, "bridge")};
}

// What the error stream must hold instead of a picture, if anything.
std::optional<std::string> fixed_diagnostic(const Puzzle& puzzle) {
    if (puzzle.n == 0) return "";
    if (puzzle.total(0) != puzzle.total(1))
        return "o=" + std::to_string(puzzle.total(1)) + " b=" + std::to_string(puzzle.total(0)) + "\n";
    return std::nullopt;
}

}  // namespace

suite::Check check_picture(const Puzzle& puzzle, const std::string& picture, PictureRule rule) {
    Drawing drawing;
    if (auto fault = read_picture(puzzle, picture, drawing)) return *fault;
    return check_drawing(puzzle, drawing, rule);
}

std::optional<std::string> error_stream_fault(const Puzzle& puzzle, const std::string& err, bool yes) {
    if (const auto diagnostic = fixed_diagnostic(puzzle))
        return err == *diagnostic ? std::nullopt : std::optional<std::string>("writes the wrong diagnostic");
    // A tile numbered 0 is not drawn, so bridges toward it go unchecked here.
    const suite::Check check = check_picture(puzzle, err, {.numbers_met = yes, .zero_tiles_bare = false});
    if (check.verdict == suite::CheckVerdict::ok) return std::nullopt;
    return (check.verdict == suite::CheckVerdict::wrong_answer ? "draws a wrong picture: "
                                                               : "draws a malformed picture: ") +
           check.message;
}

}  // namespace tiles::kit
