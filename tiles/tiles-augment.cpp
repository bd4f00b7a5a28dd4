// tiles-augment: decides the tile puzzle by whether the bridge graph has a
// perfect matching; writes nothing to the error stream.
#include <iostream>

#include "tiles/bridges.hpp"
#include "tiles/instance.hpp"
#include "tiles/single_path.hpp"

namespace {

bool solvable() {
    const instance inst = read_instance(std::cin, MAXN, MAXM);
    if (inst.aTotal != inst.bTotal) return false;
    if (!add_spares(inst, add_link_edges(inst))) return false;
    // Every left vertex of the graph has edges, and once the totals agree and
    // every number fits, both sides are equally large.
    int leftVertices = 0;
    for (const std::vector<int>& edges : graph)
        if (!edges.empty()) ++leftVertices;
    return kuhn(L) == leftVertices;
}

}  // namespace

int main() {
    set_up_streams();
    std::cout << (solvable() ? "YES\n" : "NO\n");
    return 0;
}
