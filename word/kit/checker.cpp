// The word task's checker: the ending, one token, which in the jury's answer
// must end the input's word and be one or two letters long.
#include "kit/checker.hpp"
#include "word/kit/kit.hpp"

namespace word::kit {

suite::Check check(const std::string& input, const std::string& output, const std::string& answer) {
    if (auto invalid = suite::invalid_input(record(), input)) return *invalid;
    suite::Tokens tokens(input);
    tokens.next();
    const std::string_view word = *tokens.next();
    const auto ending = suite::Tokens(answer).next();
    if (ending && (ending->size() > 2 || !word.ends_with(*ending)))
        return {suite::CheckVerdict::fail,
                "the answer " + suite::quoted_token(*ending) + " is not an ending of one or two letters of the word"};
    return suite::compare_one(output, answer, suite::word);
}

}  // namespace word::kit
