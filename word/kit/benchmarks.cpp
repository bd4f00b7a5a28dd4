// The word task's benchmark input: a random word of a million letters.
#include <string>
#include <vector>

#include "word/kit/kit.hpp"

namespace word::kit {
namespace {

void write_long(std::ostream& os) {
    suite::BenchmarkDraw draw(9);
    std::string word(1000000, 'a');
    for (char& c : word) c = static_cast<char>('a' + draw.between(0, 25));
    word.back() = 's';
    os << word.size() << ' ' << word << '\n';
}

}  // namespace

std::vector<suite::Benchmark> benchmarks() {
    return {
        {.name = "word-1e6",
         .stresses = "a random word of a million letters ending in s: reading the longest word",
         .write = write_long},
    };
}

}  // namespace word::kit
