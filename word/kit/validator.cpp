/*
 * Reads a length, a blank, a word and a line end, then compares the length with the word's bytes.
 */
#include "word/kit/kit.hpp"

namespace word::kit {

void read_test(suite::Reader& in) {
    const std::int64_t length = in.integer("the length");
    in.space();
    const std::string word = in.word("the word");
    in.line_end();
    if (length != static_cast<std::int64_t>(word.size()))
        in.fail("the length is " + std::to_string(length) + ", but the word has " + std::to_string(word.size()) +
                (word.size() == 1 ? " letter" : " letters"));
    // A lone 'S' passes: it counts as a plain letter.
    if (word == "s") in.fail("the word 's' has no letter before its 's', and the task no ending for it");
}

}  // namespace word::kit
