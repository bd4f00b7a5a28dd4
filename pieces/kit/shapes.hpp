#pragma once
// A piece as the kit models it, apart from the solvers' own model: its nine
// cells in row-major order, '0' for an empty one, and its moves within the
// 3 by 3 frame. The generator makes pieces from earlier ones by these moves,
// and the cross-check counts matches by them.

#include <string>

namespace pieces::kit {

using Piece = std::string;

Piece empty_piece();

// A quarter turn of the frame, clockwise.
Piece turned(const Piece& piece);

// Moved down by dr and right by dc, both 0 or more, or the reverse with
// negative ones; cells leaving the frame are lost.
Piece shifted(const Piece& piece, int dr, int dc);

// The occupied cells moved up and left until they touch row 0 and column 0.
Piece to_corner(const Piece& piece);

}  // namespace pieces::kit
