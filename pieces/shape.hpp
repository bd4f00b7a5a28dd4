#pragma once
// The character grid of the piece task and the two shape operations that turn
// a piece into its orientations.

#include <vector>

namespace pieces {

// Rows of characters indexed [row][column], row 0 at the top, column 0 at the
// left. A piece is 3 by 3; in a piece, '0' marks an empty cell.
using Grid = std::vector<std::vector<char>>;

}  // namespace pieces

// Shifts the occupied cells of a 3 by 3 piece up and to the left until they
// touch row 0 and column 0. A piece with no occupied cell stays as it is.
void relocate(pieces::Grid& piece);

// Turns the whole 3 by 3 frame a quarter turn clockwise, in place: the new cell
// (r, c) is the old cell (2 - c, r).
void rotate_90(pieces::Grid& piece);
