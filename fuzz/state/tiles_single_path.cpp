// tiles-picture and tiles-augment: the bridge graph and the marks of the
// single-path search.
#include "fuzz/state/clear_state.hpp"
// The program, its main renamed.
#include PROGRAM_SOURCE  // NOLINT(bugprone-suspicious-include): the program itself, built here

#include <algorithm>

#include "tiles/single_path.hpp"

void fuzz::clear_state(std::string_view /*input*/) {
    tiles::reset_bridge_graph();
    std::fill(visited.begin(), visited.end(), false);
}
