// The set family kit's program list and record.
#include "family/kit/kit.hpp"

namespace family::kit {

// Ties the family's solvers, generator, validator, checker and timing inputs into one record, with
// program names taken from the roster so that each is spelled once here. The tables are
// function-local statics, built on first call and returned by reference.
const suite::Roster<Role>& roster() {
    static const suite::Roster<Role> all = {
        {"family-matrix", Role::matrix},
        {"family-components", Role::components},
        {"family-ordered", Role::ordered},
        {"family-hashed", Role::hashed},
    };
    return all;
}

const std::vector<Role>& roles_of(Pair pair) {
    static const std::vector<Role> counting = {Role::matrix, Role::components};
    static const std::vector<Role> containers = {Role::ordered, Role::hashed};
    return pair == Pair::counting ? counting : containers;
}

const suite::Kit& record() {
    // Building this calls roster(), benchmarks() and ladders(), so none of them may call record():
    // re-entering a static's initialisation is undefined.
    static const suite::Kit kit{
        .task = "family",
        .solvers = roster().names(),
        .generate = generate,
        .agree = suite::identical_outputs,
        .read_test = read_test,
        .check = check,
        .main_solver = roster().name_of(Role::matrix),
        .examples = {"4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n", "3 2\n2 1 2\n0\n0\n"},
        .benchmarks = benchmarks(),
        .ladders = ladders(),
    };
    return kit;
}

}  // namespace family::kit
