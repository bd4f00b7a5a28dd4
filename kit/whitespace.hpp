#pragma once
// The whitespace of the generators' varied layouts: runs of blanks, tabs,
// line breaks, carriage returns, vertical tabs and form feeds, all of which
// formatted extraction skips between tokens, so that a test laid out with
// them is the same test to every solver.

#include <string>
#include <string_view>

#include "kit/random.hpp"

namespace suite {

// One run of whitespace, never empty.
const std::string& whitespace_run(Random& random);

// `canonical` with each blank and line break replaced by a run of its own,
// and half the time a run before the first token. Only for a text whose
// blanks and line breaks all stand between tokens.
std::string scattered(Random& random, std::string_view canonical);

}  // namespace suite
