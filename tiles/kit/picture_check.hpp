#pragma once
// What tiles-layered and tiles-picture must write on the error stream: the
// letter-total line, nothing, or a solution picture that draws the instance's
// tiles with bridge marks the links allow.

#include <optional>
#include <string>

#include "tiles/kit/puzzle.hpp"

namespace tiles::kit {

// What is wrong with a drawing solver's error stream given its verdict, as a
// phrase that follows the solver's name ("draws a malformed picture"); nullopt
// when nothing is.
std::optional<std::string> error_stream_fault(const Puzzle& puzzle, const std::string& err, bool yes);

}  // namespace tiles::kit
