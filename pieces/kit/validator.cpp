// The piece task's validator: sizes, board cells, piece count and piece cells, in the order the solvers read them.
#include <charconv>
#include <cstdint>
#include <string>

#include "pieces/kit/kit.hpp"

namespace pieces::kit {

namespace {

// One cell, named by its row and column counted from 1 within `where`. The
// name is rewritten in one buffer for each cell, its row part once a row, so
// that nothing is kept per cell and a cell costs no allocation.
class CellReader {
public:
    CellReader(suite::Reader& in, const std::string& where, char highest)
        : in_(in), suffix_(" of " + where), highest_(highest) {}

    void read(std::int64_t r, std::int64_t c) {
        if (r != row_) {
            row_ = r;
            prefix_ = "row " + std::to_string(r + 1) + ", column ";
        }
        char column[24];
        const auto column_end = std::to_chars(column, column + sizeof column, c + 1).ptr;
        name_.assign(prefix_).append(column, column_end).append(suffix_);
        const char cell = in_.character(name_);
        if (cell < '0' || cell > highest_)
            in_.fail("cell " + suite::shown(cell) + " at " + name_ + " is not between '0' and " +
                     suite::shown(highest_));
    }

private:
    suite::Reader& in_;
    std::string suffix_;
    char highest_;
    std::int64_t row_ = -1;
    std::string prefix_;
    std::string name_;
};

// Every offset and answer is a 32-bit integer: the offsets, from -2 on in
// both directions, number (n + 2) times (m + 2).
void check_offsets(suite::Reader& in, std::int64_t n, std::int64_t m) {
    if ((n + 2) * (m + 2) > INT32_MAX)
        in.fail("a board of " + std::to_string(n) + " by " + std::to_string(m) +
                " is too large: (n + 2) times (m + 2) is beyond " + std::to_string(INT32_MAX));
}

// A line of m cells per row; a board without columns still has its n lines.
void read_board(suite::Reader& in, std::int64_t n, std::int64_t m) {
    if (m == 0) return in.line_ends(n);
    CellReader cells(in, "the board", '3');
    for (std::int64_t r = 0; r < n; ++r) {
        for (std::int64_t c = 0; c < m; ++c) cells.read(r, c);
        in.line_end();
    }
}

void read_piece(suite::Reader& in, std::int64_t k) {
    CellReader cells(in, "piece " + std::to_string(k), '4');
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) cells.read(r, c);
        in.line_end();
    }
}

}  // namespace

void read_test(suite::Reader& in) {
    const std::int64_t n = in.integer_in("the row count", 0, INT32_MAX);
    in.space();
    const std::int64_t m = in.integer_in("the column count", 0, INT32_MAX);
    check_offsets(in, n, m);
    in.line_end();
    read_board(in, n, m);
    const std::int64_t q = in.integer_in("the piece count", 0, INT32_MAX);
    in.line_end();
    for (std::int64_t k = 1; k <= q; ++k) read_piece(in, k);
}

}  // namespace pieces::kit
