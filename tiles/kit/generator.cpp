// The seeded generator of tile puzzle tests: tiles-maker command lines, and
// instances of its own, solvable ones and spoiled ones.
#include "kit/whitespace.hpp"
#include "tiles/kit/kit.hpp"
#include "tiles/kit/puzzle.hpp"
#include "tiles/kit/spoil.hpp"

namespace tiles::kit {

namespace {

int largest_side_of(suite::Size size) {
    return size == suite::Size::small ? 5 : size == suite::Size::medium ? 15 : largest_side;
}

// The most bridges tiles-maker is sure to place on an n by m grid. Every bridge
// adds at most two tiles, and while more than half the cells are empty two empty
// cells are side by side, so the next attempt can always succeed.
int safe_bridges(int n, int m) { return (n * m / 2 + 1) / 2; }

suite::Test maker_test(suite::Random& random, int n, int m) {
    std::string word;
    for (auto k = random.between(1, 8); k > 0; --k) word += static_cast<char>('a' + random.between(0, 25));
    const int k = random.chance(10) ? 0 : static_cast<int>(random.between(0, safe_bridges(n, m)));
    return {"", suite::Command{roster().name_of(Role::generator),
                               {word, std::to_string(n), std::to_string(m), std::to_string(k)}}};
}

// Tiles with their letters at random and bridges laid on the links at random, the
// numbers counting them: a solvable instance, tiles without a bridge numbered 0.
Puzzle solvable_puzzle(suite::Random& random, int n, int m) {
    Puzzle puzzle = empty_puzzle(n, m);
    const int density = static_cast<int>(random.between(10, 90));
    for (auto& row : puzzle.cells)
        for (Cell& cell : row)
            if (random.chance(density)) cell = {0, static_cast<int>(random.between(0, 1))};
    for (const Pair& link : puzzle.links()) {
        const int laid = static_cast<int>(random.between(0, 2));
        puzzle.at(link.first).number += laid;
        puzzle.at(link.second).number += laid;
    }
    return puzzle;
}

// Dropping a tile without bridges links its two sides with no bridge between
// them: the instance stays solvable.
void drop_zero_tiles(Puzzle& puzzle) {
    for (auto& row : puzzle.cells)
        for (Cell& cell : row)
            if (cell.tile() && cell.number == 0) cell = {};
}

// The instance text; now and then its cells are set apart and split, a blank
// before a cell or between its two characters, and every blank and line break
// becomes any whitespace: the readers take a cell as its two next characters
// that are not whitespace.
std::string written(suite::Random& random, const Puzzle& puzzle) {
    if (!random.chance(15)) return text_of(puzzle);
    std::string text = std::to_string(puzzle.n) + " " + std::to_string(puzzle.m) + "\n";
    for (const auto& row : puzzle.cells) {
        for (const Cell& cell : row) {
            const std::string cell_chars = cell_text(cell);
            if (random.chance(20)) text += ' ';
            text += cell_chars[0];
            if (random.chance(10)) text += ' ';
            text += cell_chars[1];
        }
        text += "\n";
    }
    return suite::scattered(random, text);
}

}  // namespace

suite::Test generate_grid(suite::Random& random, int n, int m) {
    if (random.chance(50)) return maker_test(random, n, m);
    Puzzle puzzle = solvable_puzzle(random, n, m);
    if (random.chance(40)) drop_zero_tiles(puzzle);
    if (n > 0 && m > 0) spoil(random, puzzle);
    return {written(random, puzzle), std::nullopt};
}

suite::Test generate(suite::Random& random, suite::Size size) {
    const int side = largest_side_of(size);
    const int lowest = size == suite::Size::small ? 0 : 1;
    const int n = static_cast<int>(random.between(lowest, side));
    const int m = static_cast<int>(random.between(lowest, side));
    return generate_grid(random, n, m);
}

}  // namespace tiles::kit
