// The set family's checker: the numbers of the listed sets, each below n and
// in increasing order in the jury's answer.
#include "family/kit/kit.hpp"
#include "kit/checker.hpp"

namespace family::kit {

// Judges an output against the answer as lists of 32-bit integers, once the input has passed the
// family's validator. The callback handed to compare_list adds the family's own rules for an item:
// its range and its place after the item before it.
suite::Check check(const std::string& input, const std::string& output, const std::string& answer) {
    if (auto invalid = suite::invalid_input(record(), input)) return *invalid;
    // The validator has already read n from this first token, so neither dereference finds
    // nothing.
    const std::int64_t n = *suite::integer_of(*suite::Tokens(input).next(), suite::Width::bits32);
    return suite::compare_list(output, answer, suite::integer32, std::nullopt,
                               [&](std::string_view item, std::string_view previous) -> std::optional<std::string> {
                                   const std::int64_t set = *suite::integer_of(item, suite::Width::bits32);
                                   if (set < 0 || set >= n)
                                       return "set " + std::string(item) + " is outside 0 to " + std::to_string(n - 1);
                                   // The first item has no previous one. Equal numbers fail too: 1
                                   // after 1 is refused.
                                   if (!previous.empty() && *suite::integer_of(previous, suite::Width::bits32) >= set)
                                       return "set " + std::string(item) + " does not come after set " +
                                              std::string(previous);
                                   return std::nullopt;
                               });
}

}  // namespace family::kit
