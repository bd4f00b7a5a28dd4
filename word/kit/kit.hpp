#pragma once
// The word task's kit: its one solver, a generator of words and lengths, and
// the validator of one test (a length and a word of that length).

#include "kit/kit.hpp"

namespace word::kit {

inline const std::string tail = "word-tail";

const suite::Kit& record();

suite::Test generate(suite::Random& random, suite::Size size);
void read_test(suite::Reader& in);

}  // namespace word::kit
