// pieces-memo: tries each orientation of a piece at every offset on the board,
// and remembers answers by whole 3 by 3 grids as typed.
#include <map>
#include <set>

#include "common/command_line.hpp"
#include "pieces/help.hpp"
#include "pieces/task.hpp"

namespace {

using pieces::add_to_answer;
using pieces::Board;
using pieces::Grid;

// Empty cells of the shape may lie anywhere, on the board or off it.
bool matches(const Board& board, const Grid& shape, int i, int j) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (shape[r][c] == '0') continue;
            const int x = i + r;
            const int y = j + c;
            if (x < 0 || x >= board.n || y < 0 || y >= board.m) return false;
            if (board.cells[x][y] != shape[r][c]) return false;
        }
    return true;
}

int count_offsets(const Board& board, const Grid& shape) {
    int count = 0;
    for (int i = -2; i < board.n; ++i)
        for (int j = -2; j < board.m; ++j)
            if (matches(board, shape, i, j)) add_to_answer(count, 1);
    return count;
}

// A value of 0 means that no answer is known for the grid. A grid is given an
// answer only as a shape of some piece, so a piece typed away from the corner,
// or one whose answer is 0, is computed again each time it comes.
int answer(std::map<Grid, int>& cache, const Board& board, Grid& piece) {
    if (const int known = cache[piece]; known != 0) return known;
    std::set<Grid> shapes;
    for (int turn = 0; turn < 4; ++turn) {
        relocate(piece);
        shapes.insert(piece);
        rotate_90(piece);
    }
    int count = 0;
    for (const Grid& shape : shapes) add_to_answer(count, count_offsets(board, shape));
    for (const Grid& shape : shapes) cache[shape] = count;
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text(
            {.program = "pieces-memo",
             .summary = "ways each 3 by 3 piece fits a board, by direct matching with a cache of answers",
             .details =
                 "It takes any character as a cell, 0 being an empty piece cell; with other cells than the\ndigits "
                 "its answers are its own.\n",
             .task = pieces::task_help,
             .example_input = R"(printf '2 3\n120\n011\n2\n100\n000\n000\n110\n000\n000\n')",
             .example_output = "3\n1"}));
    std::map<Grid, int> cache;
    return pieces::answer_pieces(
        pieces::any_character, pieces::any_character, [](const Board&) {},
        [&cache](const Board& board, Grid& piece) { return answer(cache, board, piece); });
}
