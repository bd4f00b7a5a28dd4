/*
 * Holds the piece task's input, output and limits as one compile-time string, ready to print as it
 * stands.
 */
#pragma once
// What --help and the manual pages of the two piece solvers say of their task.

#include <string_view>

namespace pieces {

// In a raw string the line breaks and indentation are part of the text. The bound on (n + 2) * (m
// + 2) equals the largest answer allowed, so the empty piece's count stays within it.
inline constexpr std::string_view task_help = R"(Input (standard input, any whitespace between items):
  n m     the board's rows and columns, 0 or more, (n + 2) * (m + 2) at most
          2147483647
  board   the n * m cells, row by row, each one character, a digit 0 to 3
  q       the number of pieces
  pieces  q pieces of 3 by 3 cells, row by row, each a digit 0 to 4; 0 is an
          empty cell
Output:
  One line per piece, written before the next piece is read: the number of
  pairs of one of the piece's distinct quarter-turn orientations and an offset
  at which every occupied cell covers a board cell of the same digit (the piece
  of nine 0 fits at all (n + 2) * (m + 2) offsets).
Limits:
  Sizes or counts that are missing, negative or too large, input that ends
  inside the board or a piece, a board that memory cannot hold, and an answer
  beyond 2147483647 are refused; answers printed before stay printed.
)";

}  // namespace pieces
