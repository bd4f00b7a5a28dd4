// The tile puzzle's checkers: the verdict word, YES or NO in any letter case,
// and a solution picture.
#include "kit/checker.hpp"
#include "tiles/kit/kit.hpp"
#include "tiles/kit/picture_check.hpp"

namespace tiles::kit {

suite::Check check(const std::string& input, const std::string& output, const std::string& answer) {
    if (auto invalid = suite::invalid_input(record(), input)) return *invalid;
    return suite::compare_one(output, answer, suite::yes_no);
}

suite::Check check_solution_picture(const std::string& input, const std::string& picture) {
    if (auto invalid = suite::invalid_input(record(), input)) return *invalid;
    return check_picture(*parse_puzzle(input), picture, solution_rule);
}

}  // namespace tiles::kit
