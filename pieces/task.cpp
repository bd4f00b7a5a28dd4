// Reading and checking the piece task's input, and the loop that answers its pieces.
#include "pieces/task.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>

#include "common/fail.hpp"

namespace pieces {

namespace {

// A cell character as an error message shows it: quoted when printable.
std::string shown(char cell) {
    if (cell > ' ' && cell < 127) return std::string("'") + cell + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", static_cast<unsigned char>(cell));
    return hex;
}

std::string place(int r, int c, const std::string& where) {
    return "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + " of " + where;
}

char read_cell(CellRange accepted, int r, int c, const std::string& where) {
    char cell;
    if (!(std::cin >> cell)) fail("input ends before " + place(r, c, where));
    if (cell < accepted.lowest || cell > accepted.highest)
        fail("cell " + shown(cell) + " at " + place(r, c, where) + " is not between " + shown(accepted.lowest) +
             " and " + shown(accepted.highest));
    return cell;
}

int read_size(const char* what) {
    int size;
    if (!(std::cin >> size)) fail(std::string("expected the ") + what);
    if (size < 0) fail(std::string(what) + " " + std::to_string(size) + " is negative");
    return size;
}

// Every count and offset stays within int: the offsets, from -2 on in both
// directions, number (n + 2) times (m + 2).
void check_offsets(int n, int m) {
    const std::int64_t offsets = (std::int64_t{n} + 2) * (std::int64_t{m} + 2);
    if (offsets > INT_MAX)
        fail("a board of " + std::to_string(n) + " by " + std::to_string(m) +
             " is too large: (n + 2) times (m + 2) is beyond " + std::to_string(INT_MAX));
}

// Room for one more item, growing by doubling but never beyond `size`: memory
// follows what the input holds, not the size it claims, and a full row or
// board takes no more than its own size.
template <class Item>
void make_room(std::vector<Item>& items, int size) {
    if (items.size() < items.capacity()) return;
    items.reserve(std::min(static_cast<std::size_t>(size), std::max<std::size_t>(16, 2 * items.capacity())));
}

// Rows and cells come into being as they are read. A board without columns
// holds no rows, however tall: no cell of it is ever read.
Board read_board(CellRange accepted) {
    const int n = read_size("row count");
    const int m = read_size("column count");
    check_offsets(n, m);
    Board board{n, m, {}};
    try {
        for (int r = 0; r < (m == 0 ? 0 : n); ++r) {
            make_room(board.cells, n);
            auto& row = board.cells.emplace_back();
            for (int c = 0; c < m; ++c) {
                const char cell = read_cell(accepted, r, c, "the board");
                make_room(row, m);
                row.push_back(cell);
            }
        }
    } catch (const std::bad_alloc&) {
        fail("cannot allocate a board of " + std::to_string(n) + " by " + std::to_string(m));
    }
    return board;
}

Grid read_piece(CellRange accepted, int k) {
    Grid piece(3, std::vector<char>(3));
    const std::string where = "piece " + std::to_string(k);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) piece[r][c] = read_cell(accepted, r, c, where);
    return piece;
}

}  // namespace

void add_to_answer(int& total, std::int64_t amount) {
    if (__builtin_add_overflow(total, amount, &total)) throw std::overflow_error("answer");
}

int answer_pieces(CellRange board_cells, CellRange piece_cells, const std::function<void(const Board&)>& prepare,
                  const std::function<int(const Board&, Grid& piece)>& answer) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        const Board board = read_board(board_cells);
        prepare(board);
        const int q = read_size("piece count");
        for (int done = 0; done < q; ++done) {
            const int k = done + 1;  // a loop on k <= q would overflow k when q is INT_MAX
            Grid piece = read_piece(piece_cells, k);
            try {
                std::cout << answer(board, piece) << "\n";
            } catch (const std::overflow_error&) {
                fail("the answer for piece " + std::to_string(k) + " is beyond " + std::to_string(INT_MAX));
            }
        }
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    return 0;
}

}  // namespace pieces
