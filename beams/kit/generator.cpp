// The beam grid generator: grids of every shape that fits, values that push
// the remainders and the 64-bit sums to their limits, and bounds on both sides
// of the dot count.
#include <cstdint>

#include "beams/kit/kit.hpp"
#include "kit/whitespace.hpp"

namespace beam_grid::kit {

namespace {

constexpr std::int64_t modulus = 998244353;

int most_dots(suite::Size size) { return size == suite::Size::small ? 9 : size == suite::Size::medium ? 14 : 20; }

// How the values of one grid are drawn.
enum class Values { ones, small, edges, anywhere };

std::int64_t value(suite::Random& random, Values kind) {
    // Near 0, near plus or minus the modulus and its half, and at the ends of
    // the 32-bit range: where truncating remainders change sign and products
    // come nearest to overflow.
    static const std::vector<std::int64_t> edges = {0, modulus, -modulus, modulus / 2, INT32_MAX - 5, INT32_MIN + 5};
    switch (kind) {
        case Values::ones: return 1;
        case Values::small: return random.between(-3, 3);
        case Values::edges: return random.pick(edges) + random.between(-5, 5);
        case Values::anywhere: break;
    }
    return random.between(INT32_MIN, INT32_MAX);
}

// A length bound: mostly from below 0 to beyond the dot count, now and then
// at an end of the 32-bit range.
std::int64_t bound(suite::Random& random, int dots) {
    if (random.chance(10)) return random.chance(50) ? INT32_MIN : INT32_MAX;
    return random.between(-2, dots + 2);
}

// On 17 dots or more, a stop at 0, beyond the dot count or far off would let
// the recursive solvers visit every set: a short one keeps them quick.
std::int64_t stopping_length(suite::Random& random, int dots) {
    return dots >= 17 ? random.between(1, 6) : bound(random, dots);
}

}  // namespace

suite::Test generate_shaped(suite::Random& random, int rows, int columns) {
    const auto kind = static_cast<Values>(random.between(0, 3));
    std::string text = std::to_string(rows) + " " + std::to_string(columns) + "\n";
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) text += (j ? " " : "") + std::to_string(value(random, kind));
        text += "\n";
    }
    const int dots = rows * columns;
    const std::int64_t a = bound(random, dots);
    text += std::to_string(a) + " " + std::to_string(stopping_length(random, dots)) + "\n";
    // One test in five with other whitespace between the tokens, which the solvers read the same way.
    return {random.chance(20) ? suite::scattered(random, text) : text, std::nullopt};
}

suite::Test generate(suite::Random& random, suite::Size size) {
    // Either up to 5 rows of up to 4 values, or up to 4 rows of exactly 5
    // values, which the solvers store turned.
    const bool turned = random.chance(20);
    int rows, columns;
    do {
        rows = static_cast<int>(random.between(0, turned ? 4 : 5));
        columns = turned ? 5 : static_cast<int>(random.between(0, 4));
    } while (rows * columns > most_dots(size));
    return generate_shaped(random, rows, columns);
}

}  // namespace beam_grid::kit
