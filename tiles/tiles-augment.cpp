// tiles-augment: decides the tile puzzle by whether the bridge graph has a
// perfect matching; writes nothing to the error stream.
#include <iostream>

#include "tiles/bridges.hpp"
#include "tiles/instance.hpp"
#include "tiles/single_path.hpp"

namespace {

bool solvable() {
    const tiles::Instance inst = tiles::read_instance(std::cin, MAXN, MAXM);
    if (inst.a_total != inst.b_total) return false;
    if (!tiles::add_spares(inst, tiles::add_link_edges(inst))) return false;
    // Every left vertex of the graph has edges, and once the totals agree and
    // every number fits, both sides are equally large.
    int left_vertices = 0;
    for (const std::vector<int>& edges : graph)
        if (!edges.empty()) ++left_vertices;
    return kuhn(L) == left_vertices;
}

}  // namespace

int main() {
    tiles::set_up_streams();
    std::cout << (solvable() ? "YES\n" : "NO\n");
    return 0;
}
