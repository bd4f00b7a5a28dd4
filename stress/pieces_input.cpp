/*
 * Builds one random input for the piece task: the board's sides and rows, the piece count, then
 * the pieces, three rows each. Boards and pieces are held as digit characters, with '0' for an
 * empty piece cell. Pieces are cut from the board or derived from earlier pieces as well as drawn
 * freely, so that matches, repeats and turned shapes all turn up.
 */
#include "stress/task.hpp"

namespace stress {

namespace {

int largest_side(Size size) { return size == Size::small ? 6 : size == Size::medium ? 30 : 200; }
int most_pieces(Size size) { return size == Size::small ? 6 : size == Size::medium ? 60 : 300; }

using Grid = std::vector<std::string>;

// A piece cut from the board at a random offset (cells off the board stay
// empty), with some cells cleared and sometimes one changed: pieces that match.
std::string cut_piece(Random& random, const Grid& board) {
    std::string piece(9, '0');
    const int n = static_cast<int>(board.size()), m = n ? static_cast<int>(board[0].size()) : 0;
    // Offsets run from -2 to the side itself. With top = -2 just the piece's last row meets the
    // board, in row 0; with top = n no cell does and the piece starts empty.
    const std::int64_t top = random.between(-2, n), left = random.between(-2, m);
    for (int c = 0; c < 9; ++c) {
        const std::int64_t i = top + c / 3, j = left + c % 3;
        if (i >= 0 && i < n && j >= 0 && j < m && random.chance(70)) piece[c] = board[i][j];
    }
    if (random.chance(20)) piece[random.between(0, 8)] = static_cast<char>('0' + random.between(0, 4));
    return piece;
}

std::string any_piece(Random& random) {
    std::string piece(9, '0');
    // One density per piece gives both nearly empty and nearly full pieces.
    const int fill = static_cast<int>(random.between(0, 100));
    for (char& c : piece)
        if (random.chance(fill)) c = static_cast<char>('0' + random.between(1, 4));
    return piece;
}

// A quarter turn of the frame, to give the solvers the same shape in another orientation.
std::string turned(const std::string& piece) {
    // Cell (r, c) comes from (2 - c, r), a clockwise turn: ABCDEFGHI becomes GDAHEBIFC.
    std::string out(9, '0');
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r * 3 + c] = piece[(2 - c) * 3 + r];
    return out;
}

// Writes the cells row by row, and in some calls puts a blank between neighbours, as a reader that
// skips whitespace must accept both forms.
std::string written(Random& random, const std::string& cells, int columns) {
    const bool blanks = random.chance(10);
    std::string text;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        text += cells[k];
        text += (k + 1) % columns == 0 ? "\n" : blanks ? " " : "";
    }
    return text;
}

}  // namespace

Test pieces_test(Random& random, Size size) {
    const int n = static_cast<int>(random.between(0, largest_side(size)));
    const int m = static_cast<int>(random.between(0, largest_side(size)));
    // With digits = 3 the board holds '0' to '2'; with 1 it is all '0'.
    const int digits = static_cast<int>(random.between(1, 4));  // few digits make many matches
    Grid board(n, std::string(m, '0'));
    std::string cells;
    for (auto& row : board)
        for (char& c : row) cells += c = static_cast<char>('0' + random.between(0, digits - 1));
    // A board without columns gets no row lines at all, not even blank ones.
    std::string text = std::to_string(n) + " " + std::to_string(m) + "\n" + (m ? written(random, cells, m) : "");
    const int q = static_cast<int>(random.between(0, most_pieces(size)));
    text += std::to_string(q) + "\n";
    std::vector<std::string> pieces;
    for (int k = 0; k < q; ++k) {
        // Kinds 0 to 4 are cut from the board, 5 and 6 drawn freely, 7 is empty, 8 repeats an
        // earlier piece and 9 turns one. At this point k equals pieces.size(), so k - 1 is the
        // index of the last earlier piece.
        const int kind = static_cast<int>(random.between(0, 9));
        if (kind < 5) pieces.push_back(cut_piece(random, board));
        else if (kind < 7) pieces.push_back(any_piece(random));
        else if (kind == 7) pieces.push_back(std::string(9, '0'));
        else if (pieces.empty()) pieces.push_back(any_piece(random));
        else pieces.push_back(kind == 8 ? pieces[random.between(0, k - 1)] : turned(pieces[random.between(0, k - 1)]));
        text += written(random, pieces.back(), 3);
    }
    return {text, {}, {}};
}

}  // namespace stress
