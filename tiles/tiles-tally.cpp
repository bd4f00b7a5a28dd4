// tiles-tally: screens a tile puzzle with two necessary conditions, equal
// letter totals and no tile needing more bridges than its links carry. Its
// "NO" is always right; its "YES" can be wrong.
#include <bit>
#include <iostream>
#include <limits>
#include <new>

#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "tiles/help.hpp"
#include "tiles/instance.hpp"

namespace {

bool passes_screen() {
    // No fixed tables: any grid size is read, and memory follows the input.
    const tiles::Instance inst =
        tiles::read_instance(std::cin, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    if (inst.a_total != inst.b_total) return false;
    const std::vector<std::uint8_t> dirMask = tiles::mark_links(inst);
    for (std::size_t k = 0; k < inst.cells.size(); ++k)
        if (2 * std::popcount(dirMask[k]) < inst.cells[k].number) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = "tiles-tally",
                   .summary = "a necessary-condition screen of a tile puzzle: equal letter totals, no tile needing "
                              "more bridges than its links carry",
                   .details = "Its NO is always right; its YES can be wrong. It reads grids of any size.\n",
                   .task = tiles::task_help,
                   .example_input = R"(printf '1 2\n1a1b\n')",
                   .example_output = "YES"}));
    tiles::set_up_streams();
    try {
        std::cout << (passes_screen() ? "YES\n" : "NO\n");
    } catch (const std::bad_alloc&) {
        fail("the grid does not fit in memory");
    }
    return 0;
}
