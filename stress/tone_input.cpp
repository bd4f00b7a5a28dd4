#include "stress/task.hpp"

#include <algorithm>
#include <climits>

namespace stress {

namespace {

int most_samples(Size size) { return size == Size::small ? 40 : size == Size::medium ? 400 : 20000; }

// Frequencies that divide the sample rate put phases on exact quarter turns,
// where the scaled value lands on a rounding boundary.
std::int64_t frequency(Random& random) {
    static const std::vector<std::int64_t> exact = {0, 1, 2, 441, 4410, 11025, 22050, 44100, 88200, 14700, 7350};
    switch (random.between(0, 4)) {
        case 0: return random.pick(exact);
        case 1: return -random.pick(exact);
        case 2: return random.between(1, 20000);
        case 3: return random.between(INT_MIN, INT_MAX);
        default: return random.between(-100000, 100000);
    }
}

std::int64_t start(Random& random, int count) {
    switch (random.between(0, 3)) {
        case 0: return random.between(-50, 50);
        case 1: return random.between(-1000000, 1000000);
        case 2: return INT_MAX - random.between(0, count);
        default: return INT_MIN + random.between(0, count);
    }
}

}  // namespace

// Whole numbers only, which both phase forms read the same way.
Test tone_test(Random& random, Size size) {
    const int count = static_cast<int>(random.between(-2, most_samples(size)));
    const std::int64_t first = start(random, std::max(count, 0));
    const std::int64_t end = std::clamp<std::int64_t>(first + count, INT_MIN, INT_MAX);
    const char wave = "QSTW"[random.between(0, 3)];
    const std::string gap = random.chance(10) ? "\n  " : " ";
    return {std::string(1, wave) + gap + std::to_string(frequency(random)) + gap + std::to_string(first) + gap +
                std::to_string(end) + "\n",
            {},
            {}};
}

}  // namespace stress
