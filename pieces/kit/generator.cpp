// The piece task's generator: boards of few digits, and pieces cut from them, drawn at random, empty, or made
// from earlier ones (repeated, turned, shifted away from the corner and back), with any whitespace between cells.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/whitespace.hpp"
#include "pieces/kit/kit.hpp"
#include "pieces/kit/shapes.hpp"

namespace pieces::kit {

namespace {

int largest_side(suite::Size size) { return size == suite::Size::small ? 6 : size == suite::Size::medium ? 30 : 200; }
int most_pieces(suite::Size size) { return size == suite::Size::small ? 6 : size == suite::Size::medium ? 60 : 300; }

// A board as its rows.
using Rows = std::vector<std::string>;

// A piece cut from the board at a random offset where it overlaps the board
// (cells off the board stay empty), with some cells cleared and sometimes one
// changed: pieces that match.
Piece cut_piece(suite::Random& random, const Rows& board, int m) {
    Piece piece = empty_piece();
    const auto n = static_cast<std::int64_t>(board.size());
    const std::int64_t top = random.between(-2, n - 1), left = random.between(-2, m - 1);
    for (int k = 0; k < 9; ++k) {
        const std::int64_t i = top + k / 3, j = left + k % 3;
        if (i >= 0 && i < n && j >= 0 && j < m && random.chance(70)) piece[k] = board[i][j];
    }
    if (random.chance(20)) piece[random.between(0, 8)] = static_cast<char>('0' + random.between(0, 4));
    return piece;
}

// Occupied cells range one digit beyond the board's, up to '4', and fill
// anything from none to all of the frame.
Piece random_piece(suite::Random& random, int digits) {
    Piece piece = empty_piece();
    const int fill = static_cast<int>(random.between(0, 100));
    for (char& cell : piece)
        if (random.chance(fill)) cell = static_cast<char>('0' + random.between(1, digits));
    return piece;
}

// Moved within its frame as far as it fits, now and then not at all.
Piece away_from_corner(suite::Random& random, const Piece& piece) {
    const Piece corner = to_corner(piece);
    int height = 1, width = 1;
    for (int k = 0; k < 9; ++k)
        if (corner[k] != '0') {
            height = std::max(height, k / 3 + 1);
            width = std::max(width, k % 3 + 1);
        }
    return shifted(corner, static_cast<int>(random.between(0, 3 - height)),
                   static_cast<int>(random.between(0, 3 - width)));
}

// Earlier pieces typed away from the corner, or all of them when none is.
std::vector<Piece> away_or_all(const std::vector<Piece>& earlier) {
    std::vector<Piece> away;
    for (const Piece& piece : earlier)
        if (to_corner(piece) != piece) away.push_back(piece);
    return away.empty() ? earlier : away;
}

// An earlier piece typed as it was, moved back to the corner, turned, or
// turned and moved away from the corner: the cache of one solver answers some
// of these and not others.
Piece from_earlier(suite::Random& random, const std::vector<Piece>& earlier) {
    const auto kind = random.between(0, 3);
    if (kind == 1) return to_corner(random.pick(away_or_all(earlier)));
    Piece piece = random.pick(earlier);
    if (kind == 0) return piece;
    for (auto turns = random.between(1, 3); turns > 0; --turns) piece = turned(piece);
    return kind == 2 ? piece : away_from_corner(random, piece);
}

Piece next_piece(suite::Random& random, const Rows& board, int m, int digits, const std::vector<Piece>& earlier) {
    const auto kind = random.between(0, 19);
    if (kind < 8) return cut_piece(random, board, m);
    if (kind < 11) return random_piece(random, digits);
    if (kind < 13) return empty_piece();
    if (earlier.empty()) return random_piece(random, digits);
    return from_earlier(random, earlier);
}

// How the cells of one test are set apart: back to back as a stored test has
// them, one blank apart, or by any whitespace, often none.
enum class Spacing { tight, blanks, any };

Spacing random_spacing(suite::Random& random) {
    const auto kind = random.between(0, 9);
    return kind < 5 ? Spacing::tight : kind < 7 ? Spacing::blanks : Spacing::any;
}

// The cells of one line and its line break; with any whitespace, the blanks
// left between cells here become runs of it once the whole text is written.
std::string line(suite::Random& random, Spacing spacing, const std::string& cells) {
    std::string text;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        text += cells[k];
        if (k + 1 < cells.size() && (spacing == Spacing::blanks || (spacing == Spacing::any && random.chance(50))))
            text += ' ';
    }
    return text + "\n";
}

}  // namespace

Rows random_board(suite::Random& random, int n, int m, int digits) {
    Rows board(n, std::string(m, '0'));
    for (auto& row : board)
        for (char& cell : row) cell = static_cast<char>('0' + random.between(0, digits - 1));
    return board;
}

suite::Test generate(suite::Random& random, suite::Size size) {
    const int n = static_cast<int>(random.between(0, largest_side(size)));
    const int m = static_cast<int>(random.between(0, largest_side(size)));
    // Few digits make many matches.
    const int digits = static_cast<int>(random.between(1, 4));
    const Spacing spacing = random_spacing(random);
    const Rows board = random_board(random, n, m, digits);
    const int q = static_cast<int>(random.between(0, most_pieces(size)));
    std::vector<Piece> pieces;
    for (int k = 0; k < q; ++k) pieces.push_back(next_piece(random, board, m, digits, pieces));
    std::string text = std::to_string(n) + " " + std::to_string(m) + "\n";
    for (const auto& row : board) text += line(random, spacing, row);
    text += std::to_string(q) + "\n";
    for (const Piece& piece : pieces)
        for (std::size_t r = 0; r < 3; ++r) text += line(random, spacing, piece.substr(3 * r, 3));
    return {spacing == Spacing::any ? suite::scattered(random, text) : text, std::nullopt, {}};
}

}  // namespace pieces::kit
