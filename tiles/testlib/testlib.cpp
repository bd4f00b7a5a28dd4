// The stand-in's registerGen, opt<int> and rnd.
#include "tiles/testlib/testlib.h"

#include "tiles/testlib/opt_text.hpp"

#include <string>
#include <vector>

random_t rnd;

namespace {

// Empty until registerGen fills it, so an opt call made earlier fails at every index.
std::vector<std::string> arguments;

}  // namespace

void registerGen(int argc, char* argv[], int random_generator_version) {
    if (random_generator_version != 1) tiles::quit_fail("registerGen: only random source version 1 is provided");
    rnd = random_t(tiles::command_line_seed(argc, argv));
    // Keeps the program name at index 0, so opt counts as argv does: after `tiles-maker s 3 4`,
    // opt<int>(2) reads "3".
    arguments.assign(argv, argv + argc);
}

template <>
int opt<int>(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= arguments.size())
        quitf(_fail, "opt: there is no argument at index %d", index);
    const tiles::OptInt read = tiles::read_opt_int(arguments[static_cast<std::size_t>(index)]);
    if (!read.error.empty()) tiles::quit_fail(read.error);
    return read.value;
}
