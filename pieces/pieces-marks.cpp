// pieces-marks: answers each piece from a table that counts the 3 by 3 blocks
// of the board by their block code, a base-5 number of nine cell values.
#include <array>
#include <cstdint>
#include <set>

#include "common/command_line.hpp"
#include "pieces/help.hpp"
#include "pieces/task.hpp"

// cmat[c]: how many blocks have the block code c. Nine base-5 digits, plus slack.
// A static array needs no allocation, so a process short of memory cannot fail
// before main.
int cmat[1953140];

namespace {

using pieces::add_to_answer;
using pieces::Board;
using pieces::Grid;

int value(char cell) { return static_cast<signed char>(cell) - '0'; }

// Cells off the board have the value 0.
int block_code(const Board& board, int r, int c) {
    int code = 0;
    int weight = 1;
    for (int dr = 0; dr < 3; ++dr)
        for (int dc = 0; dc < 3; ++dc) {
            const int i = r + dr;
            const int j = c + dc;
            if (i >= 0 && i < board.n && j >= 0 && j < board.m) code += value(board.cells[i][j]) * weight;
            weight *= 5;
        }
    return code;
}

void count_blocks(const Board& board) {
    for (int r = -2; r < board.n; ++r)
        for (int c = -2; c < board.m; ++c) ++cmat[block_code(board, r, c)];
}

// An orientation's cells in row-major order, copied once: the codes of all its
// fillings are read from them, without a row lookup per cell.
using Cells = std::array<char, 9>;

Cells cells_of(const Grid& piece) {
    Cells cells;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) cells[3 * r + c] = piece[r][c];
    return cells;
}

// The empty cells take the base-4 digits of `filling`, least significant
// first, in row-major order: the values 0 to 3 that any block cell can hold.
int piece_code(const Cells& cells, int filling) {
    int code = 0;
    int weight = 1;
    int e = filling;
    for (char cell : cells) {
        if (cell == '0') {
            code += (e & 3) * weight;
            e >>= 2;
        } else {
            code += value(cell) * weight;
        }
        weight *= 5;
    }
    return code;
}

// f = 4 to the power of the number of empty cells, which no shift or turn changes.
int filling_count(const Grid& piece) {
    int f = 1;
    for (const auto& row : piece)
        for (char cell : row)
            if (cell == '0') f <<= 2;
    return f;
}

// The blocks of all f fillings of one orientation. At most 4^9 counts below
// 2^31 cannot overflow 64 bits, so the answer's range is checked once per
// orientation, not in this loop, which takes most of the program's time.
std::int64_t count_fillings(const Cells& cells, int f) {
    std::int64_t count = 0;
    for (int i = 0; i < f; ++i) count += cmat[piece_code(cells, i)];
    return count;
}

int answer(const Board&, Grid& piece) {
    const int f = filling_count(piece);
    std::set<int> used;
    int total = 0;
    for (int turn = 0; turn < 4; ++turn) {
        relocate(piece);
        const Cells cells = cells_of(piece);
        // With every empty cell at 0 the code names the shape; a code already
        // used marks a repeated orientation, which adds nothing.
        if (used.insert(piece_code(cells, 0)).second) add_to_answer(total, count_fillings(cells, f));
        rotate_90(piece);
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = "pieces-marks",
                   .summary = "ways each 3 by 3 piece fits a board, from a table of the board's block codes",
                   .details = "It takes the digits 0 to 3 on the board and 0 to 4 in pieces only.\n",
                   .task = pieces::task_help,
                   .example_input = R"(printf '2 3\n120\n011\n2\n100\n000\n000\n110\n000\n000\n')",
                   .example_output = "3\n1"}));
    return pieces::answer_pieces({'0', '3'}, {'0', '4'}, count_blocks, answer);
}
