// The beam grid's checker: the one 64-bit answer.
#include "beams/kit/kit.hpp"
#include "kit/checker.hpp"

namespace beam_grid::kit {

suite::Check check(const std::string& input, const std::string& output, const std::string& answer) {
    if (auto invalid = suite::invalid_input(record(), input)) return *invalid;
    return suite::compare_one(output, answer, suite::integer64);
}

}  // namespace beam_grid::kit
