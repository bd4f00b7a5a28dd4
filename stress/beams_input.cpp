#include "stress/task.hpp"

#include <climits>

namespace stress {

namespace {

int most_dots(Size size) { return size == Size::small ? 9 : size == Size::medium ? 14 : 20; }

std::int64_t value(Random& random, int kind) {
    switch (kind) {
        case 0: return 1;
        case 1: return random.between(-3, 3);
        case 2: return random.chance(50) ? random.between(INT_MIN, INT_MIN + 3) : random.between(INT_MAX - 3, INT_MAX);
        default: return random.between(INT_MIN, INT_MAX);
    }
}

// A length bound: mostly within the grid's dot count, sometimes far outside it.
std::int64_t bound(Random& random, int dots) {
    if (random.chance(10)) return random.chance(50) ? INT_MIN : INT_MAX;
    return random.between(-1, dots + 1);
}

}  // namespace

Test beams_test(Random& random, Size size) {
    // Either up to 5 rows of up to 4 values, or up to 4 rows of exactly 5 values,
    // which the solvers store turned.
    const bool turned = random.chance(20);
    const int limit = most_dots(size);
    int n, m;
    do {
        n = static_cast<int>(random.between(0, turned ? 4 : 5));
        m = turned ? 5 : static_cast<int>(random.between(0, 4));
    } while (n * m > limit);
    const int kind = static_cast<int>(random.between(0, 3));
    std::string text = std::to_string(n) + " " + std::to_string(m) + "\n";
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) text += (j ? " " : "") + std::to_string(value(random, kind));
        text += "\n";
    }
    text += std::to_string(bound(random, n * m)) + " " + std::to_string(bound(random, n * m)) + "\n";
    return {text, {}, {}};
}

}  // namespace stress
