#pragma once
// The beam grid task's kit: its four solvers by role, a generator of grids and
// bounds, and the validator of one test.

#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "kit/roster.hpp"

namespace beam_grid::kit {

// What sets each solver apart; all four print the same answer.
enum class Role {
    walking,    // the recursion walks each ray at every visit
    lists,      // the recursion over rays prepared as lists of dots
    bit_sets,   // the recursion over rays prepared as bit sets with next-dot tables
    bottom_up,  // no recursion: the memo filled from the largest visited sets down
};

// Every solver, in the order the tools run them.
const suite::Roster<Role>& roster();

const suite::Kit& record();
// The inputs suite-bench times the solvers on (see kit/kit.hpp).
std::vector<suite::Benchmark> benchmarks();
// The size ladders suite-bench --scaling times the solvers on (see kit/kit.hpp).
std::vector<suite::Ladder> ladders();

// A test of at most 9 (small), 14 (medium) or 20 (large) dots.
suite::Test generate(suite::Random& random, suite::Size size);
// A test whose grid has `rows` rows of `columns` values, a shape that fits the
// task: up to 5 rows of up to 4 values, or up to 4 rows of 5.
suite::Test generate_shaped(suite::Random& random, int rows, int columns);

void read_test(suite::Reader& in);
// The checker of an output against the jury's answer (see kit/checker.hpp).
suite::Check check(const std::string& input, const std::string& output, const std::string& answer);

}  // namespace beam_grid::kit
