// The waveform task's checker: the sample lines, compared exactly with the
// main solver's (the current form rounding to nearest). The other roundings
// print other samples where the scaled value is not a whole number, so there
// they get a wrong answer that names the first line where they differ.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "kit/checker.hpp"
#include "tone/kit/kit.hpp"

namespace tone::kit {

namespace {

// The indices run from the start truncated toward zero while below the end.
std::int64_t samples_of(const std::string& input) {
    std::istringstream in(input);
    suite::Reader reader(in, suite::Layout::any_whitespace);
    reader.character("the wave letter");
    reader.real("the frequency");
    const auto first = static_cast<std::int64_t>(std::trunc(reader.real("the start")));
    const auto end = static_cast<std::int64_t>(std::ceil(reader.real("the end")));
    return std::max<std::int64_t>(0, end - first);
}

}  // namespace

suite::Check check(const std::string& input, const std::string& output, const std::string& answer) {
    if (auto invalid = suite::invalid_input(record(), input)) return *invalid;
    return suite::compare_list(output, answer, suite::integer32, samples_of(input));
}

}  // namespace tone::kit
