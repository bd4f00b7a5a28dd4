#pragma once
// The piece task's kit: its two solvers by role, a generator of boards and
// piece lists, and the validator of one test.

#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "kit/roster.hpp"

namespace pieces::kit {

// How a solver answers a piece. The code table reads only the digits of the
// task; direct matching compares any characters as they stand.
enum class Role { code_table, direct_matching };

// Every solver of the task, in the order the tools run them.
const suite::Roster<Role>& roster();

const suite::Kit& record();
// The inputs suite-bench times the solvers on (see kit/kit.hpp).
std::vector<suite::Benchmark> benchmarks();
// The size ladders suite-bench --scaling times the solvers on (see kit/kit.hpp).
std::vector<suite::Ladder> ladders();

suite::Test generate(suite::Random& random, suite::Size size);
// A board of n rows of m cells as its rows, each cell a digit from 0 to digits - 1.
std::vector<std::string> random_board(suite::Random& random, int n, int m, int digits);
void read_test(suite::Reader& in);
// The checker of an output against the jury's answer (see kit/checker.hpp).
suite::Check check(const std::string& input, const std::string& output, const std::string& answer);

}  // namespace pieces::kit
