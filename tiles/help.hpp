#pragma once
// What --help and the manual pages of the four tile solvers say of their task.

#include <string_view>

namespace tiles {

inline constexpr std::string_view task_help = R"(Input (standard input):
  n m    the grid's rows and columns, from 0 to 40 each
  cells  the n * m cells, row by row, each two characters: ".." for an empty
         cell, or a digit (the tile's number) and the letter a or b. Any
         whitespace may stand between and inside cells; tiles-maker writes a
         line per row.
Output:
  YES when bridges can be laid so that every tile has exactly its number of
  them, NO otherwise, on one line. A bridge joins two tiles of different
  letters that are neighbours (consecutive tiles of one row or column, however
  many empty cells lie between them), at most two bridges per pair.
Limits:
  A missing or negative size, a size above 40 (tiles-tally takes any), or a
  cell that starts with neither '.' nor a digit is refused. Cells missing at
  the end of the input are empty. Each run takes a few milliseconds.
)";

// What the two solvers that check every tile write on standard error.
inline constexpr std::string_view picture_help =
    "It checks every tile against the bridges read from the matching and draws them on standard\n"
    "error, three lines per row and three characters per cell: a single bridge as - or | on both\n"
    "its tiles, a double one as #. When the letter totals differ it writes instead\n"
    "\"o=<total of b tiles> b=<total of a tiles>\". A tile numbered 0 is skipped by the check.\n";

}  // namespace tiles
