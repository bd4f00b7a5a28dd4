#include "kit/whitespace.hpp"
#include "word/kit/kit.hpp"

namespace word::kit {

namespace {

int longest_word(suite::Size size) {
    return size == suite::Size::small ? 10 : size == suite::Size::medium ? 1000 : 1000000;
}

}  // namespace

std::string random_word(suite::Random& random, int length) {
    std::string word;
    const bool upper = random.chance(20);
    for (int k = 0; k < length; ++k)
        word += static_cast<char>((upper && random.chance(50) ? 'A' : 'a') + random.between(0, 25));
    const auto ending = random.between(0, 9);
    if (ending < 4) word.back() = 's';
    if (ending == 4) word.back() = 'S';
    // A lone 's' has no letter before it: the task has no answer for it.
    // The letter is replaced in place: assigning a literal here makes GCC 12
    // under the sanitizers warn of a false overlap (-Wrestrict).
    if (word == "s") word[0] = 't';
    return word;
}

suite::Test generate(suite::Random& random, suite::Size size) {
    const int length = static_cast<int>(random.between(1, longest_word(size)));
    const std::string word = random_word(random, length);
    const std::string text = std::to_string(length) + " " + word + "\n";
    // One test in five with other whitespace before, between and after the two tokens.
    return {random.chance(20) ? suite::scattered(random, text) : text, std::nullopt};
}

}  // namespace word::kit
