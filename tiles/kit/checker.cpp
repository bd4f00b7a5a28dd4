// The tile puzzle's checker: the verdict word, YES or NO in any letter case.
#include "kit/checker.hpp"
#include "tiles/kit/kit.hpp"

namespace tiles::kit {

suite::Check check(const std::string& input, const std::string& output, const std::string& answer) {
    if (auto invalid = suite::invalid_input(record(), input)) return *invalid;
    return suite::compare_one(output, answer, suite::yes_no);
}

}  // namespace tiles::kit
