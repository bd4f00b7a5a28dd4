#pragma once
// The waveform task's kit: its eight programs by phase form and rounding, a
// generator of tests, the rule by which the roundings of one form agree, and
// the validator of one test (a wave letter and three numbers).

#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "kit/roster.hpp"

namespace tone::kit {

// How a program reads the numbers and computes the phase: the current form
// reads reals, the legacy form whole numbers of 32 bits.
enum class Form { current, legacy };
// How a program turns the scaled value into the printed sample.
enum class Rounding { nearest, down, up, zero };

struct Role {
    Form form;
    Rounding rounding;
    bool operator==(const Role&) const = default;
};

// The eight programs: the current form's nearest, down, up and zero, then the
// legacy form's in the same order.
const suite::Roster<Role>& roster();
// The names of one form's four programs, in roster order.
std::vector<std::string> programs_of(Form form);

const suite::Kit& record();
// The inputs suite-bench times the solvers on (see kit/kit.hpp).
std::vector<suite::Benchmark> benchmarks();
// The size ladders suite-bench --scaling times the solvers on (see kit/kit.hpp).
std::vector<suite::Ladder> ladders();

suite::Test generate(suite::Random& random, suite::Size size);
suite::Disagreement agree(const std::string& input, const std::vector<suite::Outcome>& outcomes);
void read_test(suite::Reader& in);
// The checker of an output against the jury's answer (see kit/checker.hpp).
suite::Check check(const std::string& input, const std::string& output, const std::string& answer);

}  // namespace tone::kit
