// The waveform task's seeded generator: whole-number tests that both phase
// forms read alike, and real-valued tests that only the current form reads.
#include "tone/kit/kit.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <sstream>

#include "kit/whitespace.hpp"

namespace tone::kit {

namespace {

int most_samples(suite::Size size) {
    return size == suite::Size::small ? 40 : size == suite::Size::medium ? 400 : 20000;
}

// Frequencies that divide the sample rate, or are multiples of its quarter,
// put phases on exact fractions of a turn, where the scaled value lands on a
// rounding boundary.
std::int64_t whole_frequency(suite::Random& random) {
    static const std::vector<std::int64_t> exact = {0, 1, 2, 441, 4410, 7350, 11025, 14700, 22050, 33075, 44100, 88200};
    switch (random.between(0, 4)) {
        case 0: return random.pick(exact);
        case 1: return -random.pick(exact);
        case 2: return random.between(1, 20000);
        case 3: return random.between(INT32_MIN, INT32_MAX);
        default: return random.between(-100000, 100000);
    }
}

// The first index: near 0, anywhere, or against either 32-bit end.
std::int64_t first_index(suite::Random& random, int count) {
    switch (random.between(0, 4)) {
        case 0: return random.between(-100, 100);
        case 1: return random.between(-1000000, 1000000);
        case 2: return random.between(INT32_MIN, INT32_MAX - count);
        case 3: return INT32_MAX - random.between(0, count);
        default: return INT32_MIN + random.between(0, count);
    }
}

std::string shortest(double x) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

// Whole numbers as both forms read them: mostly plain, now and then with a
// sign or leading zeros.
std::string whole(suite::Random& random, std::int64_t value) {
    if (random.chance(95)) return std::to_string(value);
    if (value >= 0 && random.chance(50)) return "+" + std::to_string(value);
    return (value < 0 ? "-00" : "00") + std::to_string(value < 0 ? -value : value);
}

// A real frequency: a seventh of a whole number written with 17 digits, a
// whole one written with a point and an exponent, or a huge or tiny one.
std::string real_frequency(suite::Random& random) {
    switch (random.between(0, 2)) {
        case 0: {
            std::ostringstream text;
            text.precision(17);
            text << static_cast<double>(random.between(-200000, 200000)) / 7.0;
            return text.str();
        }
        case 1: {
            const std::int64_t f = whole_frequency(random);
            const std::int64_t magnitude = f < 0 ? -f : f;
            return (f < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) + "e1";
        }
        default:
            return std::to_string(random.between(-99, 99)) + "." + std::to_string(random.between(0, 9)) + "e" +
                   std::to_string(random.between(-300, 300));
    }
}

// A tenth from 0.1 to 0.9.
double tenth(suite::Random& random) { return static_cast<double>(random.between(1, 9)) / 10; }

// A real start whose truncation toward zero is `first`.
std::string real_start(suite::Random& random, std::int64_t first) {
    const double away = first < 0 || (first == 0 && random.chance(50)) ? -tenth(random) : tenth(random);
    return shortest(static_cast<double>(first) + away);
}

// A real end below `end` and above end - 1, so that the indices it runs to
// stay the same; against the lower 32-bit end it keeps a fraction of zero.
std::string real_end(suite::Random& random, std::int64_t end) {
    if (end == INT32_MIN) return std::to_string(end) + ".0";
    return shortest(static_cast<double>(end) - tenth(random));
}

}  // namespace

suite::Test generate(suite::Random& random, suite::Size size) {
    const int count = static_cast<int>(random.between(-2, most_samples(size)));
    const std::int64_t first = first_index(random, std::max(count, 0));
    const std::int64_t end = std::clamp<std::int64_t>(first + count, INT32_MIN, INT32_MAX);
    const char wave = "QSTW"[random.between(0, 3)];
    std::string f = whole(random, whole_frequency(random));
    std::string start = whole(random, first);
    std::string stop = whole(random, end);
    std::vector<std::string> excluded;
    if (random.chance(30)) {
        // At least one real among the three numbers.
        const auto reals = random.between(1, 7);
        if (reals & 1) f = real_frequency(random);
        if (reals & 2) start = real_start(random, first);
        if (reals & 4) stop = real_end(random, end);
        excluded = programs_of(Form::legacy);
    }
    const std::string text = std::string{wave} + " " + f + " " + start + " " + stop + "\n";
    // Whitespace other than single blanks now and then, which both forms skip alike.
    return {random.chance(30) ? suite::scattered(random, text) : text, std::nullopt, excluded};
}

}  // namespace tone::kit
