#pragma once
// Solution pictures read back mark by mark: what tiles-layered and
// tiles-picture must write on the error stream, and a picture judged as a
// solution of its instance (suite-check tiles --picture).

#include <optional>
#include <string>

#include "kit/checker.hpp"
#include "tiles/kit/puzzle.hpp"

namespace tiles::kit {

// What a picture must show beyond well-formed marks that pair up across links.
struct PictureRule {
    bool numbers_met;      // every drawn tile's marks add up to its number
    bool zero_tiles_bare;  // no bridge reaches a tile numbered 0, which is not drawn
};

// The rule of a solution: both.
inline constexpr PictureRule solution_rule = {.numbers_met = true, .zero_tiles_bare = true};

// A presentation error when the picture does not draw the instance's tiles
// with bridge marks, a wrong answer when its bridges break the rule; rows
// and columns are counted from 1 in messages.
suite::Check check_picture(const Puzzle& puzzle, const std::string& picture, PictureRule rule);

// What is wrong with a drawing solver's error stream given its verdict, as a
// phrase that follows the solver's name ("draws a malformed picture: ..."); nullopt
// when nothing is.
std::optional<std::string> error_stream_fault(const Puzzle& puzzle, const std::string& err, bool yes);

}  // namespace tiles::kit
