// The word task's size ladder: words of a growing number of letters.
#include <vector>

#include "word/kit/kit.hpp"

namespace word::kit {
namespace {

void write_letters(suite::Random& random, std::int64_t letters, std::ostream& out) {
    out << letters << ' ' << random_word(random, static_cast<int>(letters)) << '\n';
}

}  // namespace

std::vector<suite::Ladder> ladders() {
    return {{
        .name = "word-letters",
        .parameter = "letters",
        .sizes = {160000, 400000, 1000000, 2500000, 6400000, 16000000},
        .write = write_letters,
        .growth = {{tail, 1, "one read of the word"}},
    }};
}

}  // namespace word::kit
