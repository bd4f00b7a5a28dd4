// The shape operations: a piece shifted to the corner of its frame, and the frame turned.
#include "pieces/shape.hpp"

#include <algorithm>
#include <utility>

void relocate(pieces::Grid& piece) {
    // The two minima may come from different cells.
    int min_row = 3;
    int min_col = 3;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (piece[i][j] != '0') {
                min_row = std::min(min_row, i);
                min_col = std::min(min_col, j);
            }
    // A target never comes after its source in row-major order, so every
    // source is read before a copy or a clearing writes over it.
    for (int i = min_row; i < 3; ++i)
        for (int j = min_col; j < 3; ++j) {
            piece[i - min_row][j - min_col] = piece[i][j];
            if (min_row != 0 || min_col != 0) piece[i][j] = '0';
        }
}

void rotate_90(pieces::Grid& piece) {
    // The corners and the edge middles each form a cycle of four cells; walking
    // a cycle backwards, each exchange settles one cell for good.
    for (int start_col : {0, 1}) {
        int r = 0;
        int c = start_col;
        for (int step = 0; step < 3; ++step) {
            const int from_r = 2 - c;
            const int from_c = r;
            std::swap(piece[r][c], piece[from_r][from_c]);
            r = from_r;
            c = from_c;
        }
    }
}
