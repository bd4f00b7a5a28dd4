// family-components: the containment graph, its marks and components, and the
// pass counter, which would otherwise grow over every run.
#include "fuzz/state/clear_state.hpp"
// The program, its main renamed.
#include PROGRAM_SOURCE  // NOLINT(bugprone-suspicious-include): the program itself, built here

#include <algorithm>

void fuzz::clear_state(std::string_view /*input*/) {
    for (std::vector<int>& edges : G) edges.clear();
    for (std::vector<int>& edges : G_t) edges.clear();
    std::fill(visited.begin(), visited.end(), 0);
    std::fill(rep.begin(), rep.end(), 0);
    S.clear();
    timestamp = 0;
}
