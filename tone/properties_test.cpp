// The four roundings of one phase form, run on the same generated inputs, must
// agree line by line: up - down is 0 or 1, toward zero is down or up by the sign,
// and nearest is one of down and up.
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.hpp"

namespace {

struct Form {
    std::string nearest, down, up, zero;
    bool reals;  // reads the numbers as doubles
};

const Form current_form = {"tone-nearest", "tone-down", "tone-up", "tone-zero", true};
const Form legacy_form = {"tone-nearest-legacy", "tone-down-legacy", "tone-up-legacy", "tone-zero-legacy", false};

struct Generated {
    std::string input;
    std::size_t lines;
};

// Frequencies mix quarter-period steps (where y meets rounding boundaries),
// audible tones, huge and negative values; starts reach both ends of the index range.
Generated generate(std::mt19937& rng, bool reals) {
    auto pick = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    };
    const char letter = "QSTW"[pick(0, 3)];
    std::ostringstream f;
    switch (pick(0, 4)) {
        case 0: f << 11025 * pick(-4, 4); break;
        case 1: f << pick(1, 20000); break;
        case 2: f << pick(INT32_MIN, INT32_MAX); break;
        case 3: f << pick(-50000, 0); break;
        default:
            if (reals) f.precision(17), f << pick(-200000, 200000) / 7.0;
            else f << pick(20000, 44100);
    }
    const std::int64_t count = pick(0, 30);
    std::int64_t start;
    switch (pick(0, 3)) {
        case 0: start = pick(-100, 100); break;
        case 1: start = INT32_MAX - count; break;
        case 2: start = INT32_MIN; break;
        default: start = pick(INT32_MIN, INT32_MAX - count);
    }
    std::ostringstream input;
    input << letter << ' ' << f.str() << ' ' << start << ' ' << start + count << '\n';
    return {input.str(), static_cast<std::size_t>(count)};
}

std::vector<long> samples_of(const std::string& program, const Generated& g) {
    const auto run = testing_suite::run_program(program, g.input);
    EXPECT_EQ(run.status, 0) << program << " " << run.err;
    EXPECT_EQ(run.err, "") << program;
    std::istringstream lines(run.out);
    std::vector<long> samples;
    for (long s; lines >> s;) samples.push_back(s);
    EXPECT_EQ(samples.size(), g.lines) << program;
    samples.resize(g.lines);
    return samples;
}

void check_roundings_agree(const Form& form, std::uint32_t seed, int inputs) {
    std::mt19937 rng(seed);
    for (int n = 0; n < inputs; ++n) {
        const Generated g = generate(rng, form.reals);
        SCOPED_TRACE(testing_suite::escaped(g.input));
        const auto nearest = samples_of(form.nearest, g);
        const auto down = samples_of(form.down, g);
        const auto up = samples_of(form.up, g);
        const auto zero = samples_of(form.zero, g);
        for (std::size_t k = 0; k < g.lines; ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(up[k] - down[k] == 0 || up[k] - down[k] == 1) << down[k] << " " << up[k];
            EXPECT_EQ(zero[k], down[k] >= 0 ? down[k] : up[k]);
            EXPECT_TRUE(nearest[k] == down[k] || nearest[k] == up[k]) << nearest[k];
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(tone_roundings, CurrentFormAgrees) { check_roundings_agree(current_form, 71, 60); }

TEST(tone_roundings, LegacyFormAgrees) { check_roundings_agree(legacy_form, 72, 60); }

}  // namespace
