#pragma once
// The word task's kit: its one solver, a generator of words and lengths, and
// the validator of one test (a length and a word of that length).

#include "kit/kit.hpp"

namespace word::kit {

inline const std::string tail = "word-tail";

const suite::Kit& record();
// The inputs suite-bench times the solvers on (see kit/kit.hpp).
std::vector<suite::Benchmark> benchmarks();
// The size ladders suite-bench --scaling times the solvers on (see kit/kit.hpp).
std::vector<suite::Ladder> ladders();

suite::Test generate(suite::Random& random, suite::Size size);
// A word of `length` letters: lower-case mostly, in one word in five upper-case
// ones among them; an ending in 's' or 'S' often, which decides between one
// letter and two; never a lone 's'.
std::string random_word(suite::Random& random, int length);
void read_test(suite::Reader& in);
// The checker of an output against the jury's answer (see kit/checker.hpp).
suite::Check check(const std::string& input, const std::string& output, const std::string& answer);

}  // namespace word::kit
