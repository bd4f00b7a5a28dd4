// The tape task's benchmark input: a script of a million commands, nested
// deep, with comments.
#include <string>
#include <vector>

#include "tape/kit/kit.hpp"

namespace tape::kit {
namespace {

// A million commands: '+', a nest of 10^5 pairs with three commands after each
// '[' and two before each ']' (700001 in all), then plain commands, with a
// comment after about one command in a thousand.
void write_million(std::ostream& os) {
    suite::BenchmarkDraw draw(7);
    const char plain[] = "+-<>.,";
    std::string script;
    auto commands = [&](int count) {
        for (int c = 0; c < count; ++c) {
            script += plain[draw.between(0, 5)];
            if (draw.between(0, 999) == 0) script += " note " + std::to_string(c) + " ";
        }
    };
    script += '+';
    for (int p = 0; p < 100000; ++p) {
        script += '[';
        commands(3);
    }
    for (int p = 0; p < 100000; ++p) {
        commands(2);
        script += ']';
    }
    commands(1000000 - 700001);
    os << script.size() << '\n' << script << '\n';
}

}  // namespace

std::vector<suite::Benchmark> benchmarks() {
    return {
        {.name = "tape-million",
         .stresses = "a million commands nested 10^5 deep, with comments: reading and formatting a long script",
         .write = write_million},
    };
}

}  // namespace tape::kit
