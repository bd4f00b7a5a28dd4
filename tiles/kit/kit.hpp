#pragma once
// The tile puzzle's kit: its programs and their roles, the generator of tests,
// the rule by which the four solvers agree, and the validator of one instance.

#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "kit/roster.hpp"

namespace tiles::kit {

// What a program of the task does: the three matching solvers (layered phases;
// one search per left vertex, with the picture; the same search answering by
// the matching's size), the screen of two necessary conditions, and the writer
// of random instances.
enum class Role { layered, picture, augment, screen, generator };

// Every program of the task, the solvers first, in the order the tools run them.
const suite::Roster<Role>& roster();

const suite::Kit& record();
// The inputs suite-bench times the solvers on (see kit/kit.hpp).
std::vector<suite::Benchmark> benchmarks();
// The size ladders suite-bench --scaling times the solvers on (see kit/kit.hpp).
std::vector<suite::Ladder> ladders();

// Half tiles-maker command lines with a bridge count it always places, half
// instances of the kit's own, most of them spoiled; see the README for the
// size classes.
suite::Test generate(suite::Random& random, suite::Size size);
// The same on a grid of n rows and m columns, each 0 to 40.
suite::Test generate_grid(suite::Random& random, int n, int m);

// The verdict relations between the solvers and the drawing solvers' error stream.
suite::Disagreement agree(const std::string& input, const std::vector<suite::Outcome>& outcomes);

// The checker of an output against the jury's answer (see kit/checker.hpp).
suite::Check check(const std::string& input, const std::string& output, const std::string& answer);

// A solution picture of the input judged by the picture checker (see picture_check.hpp).
suite::Check check_solution_picture(const std::string& input, const std::string& picture);

// One instance, within 0 to 40 rows and columns, every cell ".." or a digit and
// a letter a or b.
void read_test(suite::Reader& in);

}  // namespace tiles::kit
