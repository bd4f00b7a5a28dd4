// The four roundings of one phase form, run on the same generated inputs, must
// agree line by line: up - down is 0 or 1, toward zero is down or up by the sign,
// and nearest is one of down and up. Every program that runs prints one line
// per index of the range.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.hpp"
#include "tone/kit/kit.hpp"

namespace {

using tone::kit::Form;
using tone::kit::Rounding;

// The number of indices from the start truncated toward zero up to the end,
// which is the same for whole numbers read as integers.
std::size_t lines_of(const std::string& input) {
    std::istringstream in(input);
    char letter;
    double f, start, end;
    EXPECT_TRUE(in >> letter >> f >> start >> end) << input;
    return static_cast<std::size_t>(std::max(0.0, std::ceil(end) - std::trunc(start)));
}

// Every program the test does not leave out, run on its input.
std::vector<suite::Outcome> run_all(const suite::Test& test) {
    std::vector<suite::Outcome> outcomes;
    for (const suite::Program<tone::kit::Role>& p : tone::kit::roster().programs())
        if (std::find(test.excluded.begin(), test.excluded.end(), p.name) == test.excluded.end())
            outcomes.push_back({testing_suite::run_program(p.name, test.input), p.name});
    return outcomes;
}

std::vector<long> samples_of(const suite::Outcome& outcome, std::size_t lines) {
    EXPECT_EQ(outcome.status, 0) << outcome.program << " " << outcome.err;
    EXPECT_EQ(outcome.err, "") << outcome.program;
    std::istringstream out(outcome.out);
    std::vector<long> samples;
    for (long s; out >> s;) samples.push_back(s);
    EXPECT_EQ(samples.size(), lines) << outcome.program;
    samples.resize(lines);
    return samples;
}

// Checks one form whose four programs ran.
void check_roundings_agree(const std::vector<suite::Outcome>& outcomes, Form form, std::size_t lines) {
    auto samples = [&](Rounding rounding) {
        return samples_of(*suite::outcome_of(outcomes, tone::kit::roster().name_of({form, rounding})), lines);
    };
    const auto nearest = samples(Rounding::nearest);
    const auto down = samples(Rounding::down);
    const auto up = samples(Rounding::up);
    const auto zero = samples(Rounding::zero);
    for (std::size_t k = 0; k < lines; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(up[k] - down[k] == 0 || up[k] - down[k] == 1) << down[k] << " " << up[k];
        EXPECT_EQ(zero[k], down[k] >= 0 ? down[k] : up[k]);
        EXPECT_TRUE(nearest[k] == down[k] || nearest[k] == up[k]) << nearest[k];
        if (::testing::Test::HasFailure()) return;
    }
}

// Whole-number tests run both forms, real-valued ones the current form alone;
// the kit's agreement rule finds nothing on either.
TEST(tone_roundings, AgreeOnGeneratedTests) {
    int tests_of_form[2] = {0, 0};
    for (int run = 1; run <= 100; ++run) {
        suite::Random random(suite::run_seed(71, run));
        const suite::Test test = tone::kit::generate(random, suite::Size::small);
        SCOPED_TRACE(testing_suite::escaped(test.input));
        const std::vector<suite::Outcome> outcomes = run_all(test);
        const std::size_t lines = lines_of(test.input);
        for (Form form : {Form::current, Form::legacy})
            if (suite::outcome_of(outcomes, tone::kit::roster().name_of({form, Rounding::nearest}))) {
                check_roundings_agree(outcomes, form, lines);
                ++tests_of_form[static_cast<int>(form)];
            }
        EXPECT_EQ(tone::kit::agree(test.input, outcomes).value_or(""), "");
        if (HasFailure()) return;
    }
    EXPECT_GT(tests_of_form[static_cast<int>(Form::current)], tests_of_form[static_cast<int>(Form::legacy)]);
    EXPECT_GT(tests_of_form[static_cast<int>(Form::legacy)], 40);
}

}  // namespace
