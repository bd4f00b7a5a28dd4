// tiles-layered: the bridge graph, and the layers and failed searches of the
// layered matching, whose pass counter would otherwise grow over every run.
#include "fuzz/state/clear_state.hpp"
// The program, its main renamed.
#include PROGRAM_SOURCE  // NOLINT(bugprone-suspicious-include): the program itself, built here

#include <algorithm>

void fuzz::clear_state(std::string_view /*input*/) {
    tiles::reset_bridge_graph();
    std::fill(dist.begin(), dist.end(), 0);
    std::fill(failed_in.begin(), failed_in.end(), -1);
    search_state = 0;
}
