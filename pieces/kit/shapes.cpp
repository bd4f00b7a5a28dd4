/*
 * Turns, shifts and normalizes nine-character pieces by index arithmetic, cell (r, c) being
 * character 3 * r + c; each function returns a new string and leaves its argument unchanged.
 */
#include "pieces/kit/shapes.hpp"

#include <algorithm>

namespace pieces::kit {

Piece empty_piece() { return Piece(9, '0'); }

Piece turned(const Piece& piece) {
    Piece out = empty_piece();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r * 3 + c] = piece[(2 - c) * 3 + r];
    return out;
}

Piece shifted(const Piece& piece, int dr, int dc) {
    Piece out = empty_piece();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r + dr >= 0 && r + dr < 3 && c + dc >= 0 && c + dc < 3) out[3 * (r + dr) + c + dc] = piece[3 * r + c];
    return out;
}

Piece to_corner(const Piece& piece) {
    int top = 3, left = 3;
    for (int k = 0; k < 9; ++k)
        if (piece[k] != '0') {
            top = std::min(top, k / 3);
            left = std::min(left, k % 3);
        }
    // top is still 3 only for an empty piece, which comes back as it is. Otherwise no occupied
    // cell is lost: 000020010 becomes 200100000.
    return top == 3 ? piece : shifted(piece, -top, -left);
}

}  // namespace pieces::kit
