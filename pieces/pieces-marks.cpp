// pieces-marks: answers each piece from a table that counts the 3 by 3 blocks
// of the board by their block code, a base-5 number of nine cell values.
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

// The empty cells take the base-4 digits of `filling`, least significant
// first, in row-major order: the values 0 to 3 that any block cell can hold.
int piece_code(const Grid& piece, int filling) {
    int code = 0;
    int weight = 1;
    int e = filling;
    for (const auto& row : piece)
        for (char cell : row) {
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

int answer(const Board&, Grid& piece) {
    const int f = filling_count(piece);
    std::set<int> used;
    int total = 0;
    for (int turn = 0; turn < 4; ++turn) {
        relocate(piece);
        // With every empty cell at 0 the code names the shape; a code already
        // used marks a repeated orientation, which adds nothing.
        for (int i = 0; i < f; ++i) {
            const int code = piece_code(piece, i);
            if (i == 0 && !used.insert(code).second) break;
            add_to_answer(total, cmat[code]);
        }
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
