// The tape task's checker: the laid-out lines, each a level, a run of
// commands and the comment text, compared token by token, so that blanks,
// tabs and carriage returns within a line are not compared.
#include <algorithm>

#include "kit/checker.hpp"
#include "tape/kit/kit.hpp"

namespace tape::kit {

namespace {

std::optional<std::string> line_shape(std::string_view line) {
    suite::Tokens tokens(line);
    const auto level = tokens.next(), commands = tokens.next();
    const auto level_value = level ? suite::integer_of(*level, suite::Width::bits32) : std::nullopt;
    if (level_value && *level_value >= 0 && commands && std::all_of(commands->begin(), commands->end(), is_command))
        return std::nullopt;
    return "expected a level and commands, found " + suite::quoted_token(line);
}

}  // namespace

suite::Check check(const std::string& input, const std::string& output, const std::string& answer) {
    if (auto invalid = suite::invalid_input(record(), input)) return *invalid;
    return suite::compare_lines(output, answer, line_shape);
}

}  // namespace tape::kit
