// The piece task's record for the suite: its solvers, generator, agreement rule, validator and worked example.
#include "pieces/kit/kit.hpp"

namespace pieces::kit {

const suite::Roster<Role>& roster() {
    static const suite::Roster<Role> all = {
        {"pieces-marks", Role::code_table},
        {"pieces-memo", Role::direct_matching},
    };
    return all;
}

const suite::Kit& record() {
    static const suite::Kit kit{
        .task = "pieces",
        .solvers = roster().names(),
        .generate = generate,
        .agree = suite::identical_outputs,
        .read_test = read_test,
        .check = check,
        .main_solver = roster().name_of(Role::code_table),
        // The README's example, each piece on three lines.
        .examples = {"2 3\n120\n011\n3\n100\n000\n000\n120\n000\n000\n000\n000\n000\n"},
        .benchmarks = benchmarks(),
        .ladders = ladders(),
    };
    return kit;
}

}  // namespace pieces::kit
