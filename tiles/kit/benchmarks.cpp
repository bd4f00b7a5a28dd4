// The tile puzzle's benchmark inputs: two dense grids at the size limit, one
// matched and one not, and what the task's generator writes at that size.
#include <vector>

#include "tiles/kit/kit.hpp"

namespace tiles::kit {
namespace {

// A full 40 by 40 grid with the letters as a chessboard, so every side
// neighbour is a link, and 1 or 2 bridges drawn on each link: every tile needs
// 2 to 8 bridges and the answer is YES. With `trap` the top-left 2 by 2 block
// is 1a2a/2b1b, fenced off by its letters and by an empty cell below 2b: the
// 2b tile's one link (to 1a) can carry only 1 bridge, so the answer is NO,
// while the letter totals agree and no tile needs more than its links carry.
void write_dense(std::ostream& os, bool trap) {
    constexpr int size = 40;
    suite::BenchmarkDraw draw(trap ? 2 : 1);
    constexpr std::size_t cells = std::size_t{size} * size;
    std::vector<int> number(cells, 0);
    std::vector<char> letter(cells);
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) letter[i * size + j] = (i + j) % 2 == 0 ? 'a' : 'b';
    const auto in_trap = [&](int i, int j) { return trap && i < 2 && j < 2; };
    if (trap) {
        const int fixed[4] = {1, 2, 2, 1};
        const char fixed_letter[4] = {'a', 'a', 'b', 'b'};
        for (int c = 0; c < 4; ++c) {
            number[(c / 2) * size + c % 2] = fixed[c];
            letter[(c / 2) * size + c % 2] = fixed_letter[c];
        }
        letter[std::size_t{2} * size] = '.';
    }
    // Only the chessboard's own pairs are drawn on: none touches the block,
    // the empty cell or a same-letter pair.
    const auto bridge = [&](int i1, int j1, int i2, int j2) {
        if (in_trap(i1, j1) || in_trap(i2, j2)) return;
        const char l1 = letter[i1 * size + j1];
        const char l2 = letter[i2 * size + j2];
        if (l1 == '.' || l2 == '.' || l1 == l2) return;
        const int count = draw.between(1, 2);
        number[i1 * size + j1] += count;
        number[i2 * size + j2] += count;
    };
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            if (j + 1 < size) bridge(i, j, i, j + 1);
            if (i + 1 < size) bridge(i, j, i + 1, j);
        }
    os << size << ' ' << size << '\n';
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const int c = i * size + j;
            if (letter[c] == '.') os << "..";
            else os << number[c] << letter[c];
        }
        os << '\n';
    }
}

}  // namespace

std::vector<suite::Benchmark> benchmarks() {
    return {
        {.name = "tiles-dense-yes",
         .stresses = "a dense 40 by 40 grid whose answer is YES: the longest matching",
         .write = [](std::ostream& os) { write_dense(os, false); }},
        {.name = "tiles-dense-no",
         .stresses =
             "a dense 40 by 40 grid whose answer is NO though the screen passes it: a matching that falls short",
         .write = [](std::ostream& os) { write_dense(os, true); }},
        {.name = "tiles-maker-40x40",
         .stresses = "a random 40 by 40 instance with 1000 bridges: the typical case",
         .writer = suite::Command{.program = roster().name_of(Role::generator), .args = {"bench", "40", "40", "1000"}}},
    };
}

}  // namespace tiles::kit
