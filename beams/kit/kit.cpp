// The beam grid kit's roster and record.
#include "beams/kit/kit.hpp"

namespace beam_grid::kit {

const suite::Roster<Role>& roster() {
    // Built on the first call, so record() can use it whatever the order of static initialisation.
    // The answer and cross-check tests loop over this list and run a solver added here too.
    static const suite::Roster<Role> all = {
        {"beams-descent", Role::walking},
        {"beams-descent-guards", Role::lists},
        {"beams-descent-matrix", Role::bit_sets},
        {"beams-loop", Role::bottom_up},
    };
    return all;
}

const suite::Kit& record() {
    // benchmarks() and ladders() run once, when the record is first asked for.
    static const suite::Kit kit{
        .task = "beams",
        .solvers = roster().names(),
        .generate = generate,
        .agree = suite::identical_outputs,
        .read_test = read_test,
        .check = check,
        .main_solver = roster().name_of(Role::walking),
        .examples = {"1 2\n2 3\n1 2\n"},
        .benchmarks = benchmarks(),
        .ladders = ladders(),
    };
    return kit;
}

}  // namespace beam_grid::kit
