#pragma once
// The piece task's input, read and checked, and the loop that answers its
// pieces one at a time; each solver brings only its way of answering a piece.

#include <climits>
#include <cstdint>
#include <functional>

#include "pieces/shape.hpp"

namespace pieces {

// The board: n rows of m cells. m is kept apart from the rows, which do not
// show it when n is 0.
struct Board {
    int n;
    int m;
    Grid cells;
};

// The characters a solver accepts in one kind of cell, as a closed range.
struct CellRange {
    char lowest;
    char highest;
};

// Every character that formatted extraction can read as a cell.
inline constexpr CellRange any_character{CHAR_MIN, CHAR_MAX};

// Untied, unsynchronised streams; reads the board and hands it to `prepare`;
// then reads the pieces one at a time and writes each one's answer before
// reading the next. Input outside the constraints, an answer beyond the range
// of int and exhausted memory end the run through fail(). Returns main's status.
int answer_pieces(CellRange board_cells, CellRange piece_cells, const std::function<void(const Board&)>& prepare,
                  const std::function<int(const Board&, Grid& piece)>& answer);

// Adds `amount` to an answer; throws std::overflow_error when the sum is
// beyond the range of int, which answer_pieces reports with the piece. The
// amount may be beyond it too: pieces-marks adds an orientation's counts at once.
void add_to_answer(int& total, std::int64_t amount);

}  // namespace pieces
