// The piece task's benchmark inputs: a random 1000 by 1000 board with many
// pieces of every kind, with empty pieces, and with pieces typed away from
// the corner.
#include <algorithm>
#include <string>
#include <vector>

#include "pieces/kit/kit.hpp"

namespace pieces::kit {
namespace {

void write_board(std::ostream& os, suite::BenchmarkDraw& draw) {
    os << "1000 1000\n";
    std::string row(1000, '0');
    for (int r = 0; r < 1000; ++r) {
        for (char& c : row) c = static_cast<char>('0' + draw.between(0, 3));
        os << row << '\n';
    }
}

void write_piece(std::ostream& os, const char cells[9]) {
    for (std::ptrdiff_t r = 0; r < 3; ++r) os.write(cells + 3 * r, 3) << '\n';
}

void write_mixed(std::ostream& os) {
    suite::BenchmarkDraw draw(4);
    write_board(os, draw);
    os << 10000 << '\n';
    for (int p = 0; p < 10000; ++p) {
        char cells[9];
        int filled = draw.between(1, 9);  // from a single cell to a full piece
        for (int c = 0; c < 9; ++c)
            cells[c] = draw.between(1, 9) <= filled ? static_cast<char>('0' + draw.between(1, 4)) : '0';
        if (p % 10 == 0) cells[0] = cells[1] = cells[2] = cells[3] = cells[6] = '0';  // away from the corner
        if (p % 25 == 0) std::fill(cells, cells + 9, '0');
        write_piece(os, cells);
    }
}

void write_empty(std::ostream& os) {
    suite::BenchmarkDraw draw(5);
    write_board(os, draw);
    os << 100 << '\n';
    for (int p = 0; p < 100; ++p) write_piece(os, "000000000");
}

// Every piece leaves row 0 and column 0 empty, so none is typed at the corner.
void write_away(std::ostream& os) {
    suite::BenchmarkDraw draw(6);
    write_board(os, draw);
    os << 10000 << '\n';
    for (int p = 0; p < 10000; ++p) {
        char cells[9] = {'0', '0', '0', '0', '0', '0', '0', '0', '0'};
        for (int c : {4, 5, 7, 8}) cells[c] = static_cast<char>('0' + draw.between(0, 3));
        cells[4 + draw.between(0, 1)] = static_cast<char>('1' + draw.between(0, 2));
        write_piece(os, cells);
    }
}

}  // namespace

std::vector<suite::Benchmark> benchmarks() {
    return {
        {.name = "pieces-1000x1000-mixed",
         .stresses = "10^4 random pieces of 0 to 9 cells on a random 1000 by 1000 board: the typical case",
         .write = write_mixed},
        {.name = "pieces-1000x1000-empty",
         .stresses = "100 empty pieces, which fit at every offset: the most block codes a piece",
         .write = write_empty},
        {.name = "pieces-1000x1000-away",
         .stresses = "10^4 pieces typed away from the corner: every offset of every piece, with no cached answer",
         .write = write_away},
    };
}

}  // namespace pieces::kit
