// tiles-augment: decides the tile puzzle by whether the bridge graph has a
// perfect matching; writes nothing to the error stream.
#include <iostream>

#include "common/command_line.hpp"
#include "tiles/bridges.hpp"
#include "tiles/help.hpp"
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

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = "tiles-augment",
                   .summary = "whether a tile puzzle can be solved, by whether its bridge graph has a perfect matching",
                   .details = "It answers exactly, tiles numbered 0 included, and writes nothing on standard error.\n",
                   .task = tiles::task_help,
                   .example_input = R"(printf '1 2\n1a1b\n')",
                   .example_output = "YES"}));
    tiles::set_up_streams();
    std::cout << (solvable() ? "YES\n" : "NO\n");
    return 0;
}
