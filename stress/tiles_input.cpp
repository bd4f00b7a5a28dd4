#include "stress/task.hpp"
#include "stress/tiles_instance.hpp"

namespace stress {

namespace {

int largest_side(Size size) { return size == Size::small ? 5 : size == Size::medium ? 15 : 40; }

// The most bridges tiles-maker is sure to place on an n by m grid. Every bridge
// adds at most two tiles, and while more than half the cells are empty two empty
// cells are side by side, so the next attempt can always succeed.
int safe_bridges(int n, int m) { return (n * m / 2 + 1) / 2; }

Test maker_test(Random& random, int n, int m) {
    std::string word;
    for (int k = random.between(1, 8); k > 0; --k) word += static_cast<char>('a' + random.between(0, 25));
    const int k = random.chance(10) ? 0 : static_cast<int>(random.between(0, safe_bridges(n, m)));
    return {"", {word, std::to_string(n), std::to_string(m), std::to_string(k)}, {}};
}

// Tiles with their letters at random and bridges laid on the links at random, the
// numbers counting them: a solvable instance, tiles without a bridge numbered 0.
Instance solvable_instance(Random& random, int n, int m) {
    Instance instance{n, m, std::vector<std::vector<Cell>>(n, std::vector<Cell>(m))};
    const int density = static_cast<int>(random.between(10, 90));
    for (auto& row : instance.cells)
        for (Cell& cell : row)
            if (random.chance(density)) cell = {0, static_cast<int>(random.between(0, 1))};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            if (!instance.cells[i][j].tile()) continue;
            for (int d : {1, 3}) {  // each link once, from its left or upper tile
                const auto other = instance.neighbour(i, j, d);
                if (!other || instance.at(*other).side == instance.cells[i][j].side) continue;
                const int laid = static_cast<int>(random.between(0, 2));
                instance.cells[i][j].number += laid;
                instance.cells[other->i][other->j].number += laid;
            }
        }
    return instance;
}

// A few tiles renumbered at random: mostly unsolvable, often with unequal letter totals.
void renumber_some(Random& random, Instance& instance) {
    for (int k = static_cast<int>(random.between(1, 3)); k > 0; --k) {
        Cell& cell = instance.cells[random.between(0, instance.n - 1)][random.between(0, instance.m - 1)];
        if (cell.tile()) cell.number = static_cast<int>(random.between(0, 9));
    }
}

// The instance text; cells are sometimes spread over whitespace, which readers skip.
std::string written(Random& random, const Instance& instance) {
    const bool spread = random.chance(15);
    std::string text = std::to_string(instance.n) + " " + std::to_string(instance.m) + "\n";
    for (const auto& row : instance.cells) {
        for (const Cell& cell : row) {
            if (spread && random.chance(20)) text += random.chance(50) ? " " : "\n";
            text += cell.tile() ? static_cast<char>('0' + cell.number) : '.';
            if (spread && random.chance(10)) text += " \n\t"[random.between(0, 2)];
            text += cell.tile() ? (cell.side == 0 ? 'a' : 'b') : '.';
        }
        text += "\n";
    }
    return text;
}

}  // namespace

Test tiles_test(Random& random, Size size) {
    const int side = largest_side(size);
    const int lowest = size == Size::small ? 0 : 1;
    const int n = static_cast<int>(random.between(lowest, side));
    const int m = static_cast<int>(random.between(lowest, side));
    if (random.chance(50)) return maker_test(random, n, m);
    Instance instance = solvable_instance(random, n, m);
    if (n > 0 && m > 0 && random.chance(50)) renumber_some(random, instance);
    return {written(random, instance), {}, {}};
}

}  // namespace stress
