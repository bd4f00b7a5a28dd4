// pieces-marks-plain: pieces-marks's algorithm written out in one function, the
// yardstick its time is held against (bench/NOTES.md). The same tables (the
// board and each piece as vectors of rows, the table of block codes), the same
// loops, the same output on input within the task's limits; it checks nothing.
#include <algorithm>
#include <iostream>
#include <set>
#include <vector>

// cmat[c]: how many blocks have the block code c, a base-5 number of nine cells.
int cmat[1953140];

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int n = 0;
    int m = 0;
    std::cin >> n >> m;
    std::vector<std::vector<char>> board(n, std::vector<char>(m));
    for (auto& row : board)
        for (char& cell : row) std::cin >> cell;

    // Every block at offsets from -2 on, cells off the board counting as 0.
    for (int r = -2; r < n; ++r)
        for (int c = -2; c < m; ++c) {
            int code = 0;
            int weight = 1;
            for (int i = r; i < r + 3; ++i)
                for (int j = c; j < c + 3; ++j) {
                    if (i >= 0 && i < n && j >= 0 && j < m) code += (board[i][j] - '0') * weight;
                    weight *= 5;
                }
            ++cmat[code];
        }

    int q = 0;
    std::cin >> q;
    std::vector<std::vector<char>> piece(3, std::vector<char>(3));
    for (int k = 0; k < q; ++k) {
        int fillings = 1;
        for (auto& row : piece)
            for (char& cell : row) {
                std::cin >> cell;
                if (cell == '0') fillings <<= 2;
            }
        std::set<int> used;
        int total = 0;
        for (int turn = 0; turn < 4; ++turn) {
            // Shift the occupied cells to row 0 and column 0.
            int top = 3;
            int left = 3;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    if (piece[i][j] != '0') {
                        top = std::min(top, i);
                        left = std::min(left, j);
                    }
            std::vector<std::vector<char>> shifted(3, std::vector<char>(3, '0'));
            for (int i = top; i < 3; ++i)
                for (int j = left; j < 3; ++j) shifted[i - top][j - left] = piece[i][j];
            piece = shifted;

            // Each empty cell takes every value 0 to 3, from the base-4 digits of e.
            for (int e = 0; e < fillings; ++e) {
                int code = 0;
                int weight = 1;
                int digits = e;
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) {
                        if (piece[i][j] == '0') {
                            code += (digits & 3) * weight;
                            digits >>= 2;
                        } else {
                            code += (piece[i][j] - '0') * weight;
                        }
                        weight *= 5;
                    }
                if (e == 0 && !used.insert(code).second) break;  // an orientation seen before
                total += cmat[code];
            }

            // A quarter turn clockwise: the new cell (i, j) is the old (2 - j, i).
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) shifted[i][j] = piece[2 - j][i];
            piece = shifted;
        }
        std::cout << total << '\n';
    }
}
