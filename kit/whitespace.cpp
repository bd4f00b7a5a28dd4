#include "kit/whitespace.hpp"

#include <vector>

namespace suite {

const std::string& whitespace_run(Random& random) {
    // Every kind of whitespace that formatted extraction skips, alone, doubled and mixed.
    static const std::vector<std::string> runs = {" ", "\n", "\t", "  ", "\n\n", " \r\n", "\v", "\f "};
    return random.pick(runs);
}

std::string scattered(Random& random, std::string_view canonical) {
    std::string text = random.chance(50) ? "" : whitespace_run(random);
    for (const char c : canonical) {
        if (c == ' ' || c == '\n') text += whitespace_run(random);
        else text += c;
    }
    return text;
}

}  // namespace suite
