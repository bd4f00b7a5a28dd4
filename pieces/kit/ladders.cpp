// The piece task's size ladders: the board's cells with a fixed list of
// pieces, and the pieces with a fixed board. The task bounds neither short of
// 2^31 offsets, so the top rungs are set by the solvers' times.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "pieces/kit/kit.hpp"
#include "pieces/kit/shapes.hpp"

namespace pieces::kit {
namespace {

// Six to nine of its cells occupied by digits 1 to 3, which the board's
// digits 0 to 3 match one time in four: a piece answered by 4 * 4^z block
// codes (z its empty cells, up to 3) and tried at every offset, with so many
// kinds (about 2 * 10^5) that few repeat and find an answer in the cache.
Piece ladder_piece(suite::Random& random) {
    Piece piece = empty_piece();
    for (char& cell : piece) cell = static_cast<char>('0' + random.between(1, 3));
    for (auto empty = random.between(0, 3); empty > 0; --empty) piece[random.between(0, 8)] = '0';
    return piece;
}

// A random board of four digits and `count` pieces, in the canonical layout.
void write_test(suite::Random& random, int n, int m, std::int64_t count, std::ostream& out) {
    out << n << ' ' << m << '\n';
    for (const std::string& row : random_board(random, n, m, 4)) out << row << '\n';
    out << count << '\n';
    for (std::int64_t k = 0; k < count; ++k) {
        const Piece piece = ladder_piece(random);
        for (std::size_t r = 0; r < 3; ++r) out << piece.substr(3 * r, 3) << '\n';
    }
}

// The fixed parts: few pieces, so that the code table's pass over the board
// outweighs them, and a small board, so that direct matching climbs a few
// rungs before it passes the runner's limit.
constexpr std::int64_t pieces_on_each_board = 10;
constexpr int fixed_side = 32;

// A square board of `cells` cells (its side rounded down when `cells` is not a square).
void write_board(suite::Random& random, std::int64_t cells, std::ostream& out) {
    const int side = static_cast<int>(std::sqrt(static_cast<double>(cells)));
    write_test(random, side, side, pieces_on_each_board, out);
}

void write_count(suite::Random& random, std::int64_t count, std::ostream& out) {
    write_test(random, fixed_side, fixed_side, count, out);
}

}  // namespace

std::vector<suite::Ladder> ladders() {
    const std::string marks = roster().name_of(Role::code_table), memo = roster().name_of(Role::direct_matching);
    return {
        {.name = "pieces-board",
         .parameter = "board cells",
         // The squares of 100, 160, 250, 400, 640, 1000, 1600 and 2560.
         .sizes = {10000, 25600, 62500, 160000, 409600, 1000000, 2560000, 6553600},
         .write = write_board,
         .growth =
             {
                 {marks, 1, "one pass over the board's blocks; the pieces' look-ups do not grow with it"},
                 {memo, 1, "every offset of every piece, each piece's offsets growing with the board"},
             }},
        {.name = "pieces-count",
         .parameter = "pieces",
         .sizes = {2500, 6400, 16000, 40000, 100000, 250000, 640000},
         .write = write_count,
         .growth =
             {
                 {marks, 1, "a fixed number of block-code look-ups a piece, after one pass over the fixed board"},
                 {memo, 1, "every offset of the fixed board a piece"},
             }},
    };
}

}  // namespace pieces::kit
