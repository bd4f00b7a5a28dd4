// The tile puzzle's programs, their roles, and the kit's record.
#include "tiles/kit/kit.hpp"

#include <algorithm>

#include "tiles/kit/puzzle.hpp"

namespace tiles::kit {

// Ties each program name to a role once, then builds from that table the record that gives callers
// the task's functions, example inputs, benchmarks and ladders. The record asks the roster for its
// solver, writer and main solver names, so it spells none itself. Both tables are function-local
// statics built on first use, and building the record runs roster(), benchmarks() and ladders(),
// so none of these may call record() in turn.
const suite::Roster<Role>& roster() {
    static const suite::Roster<Role> all = {
        {"tiles-layered", Role::layered}, {"tiles-picture", Role::picture}, {"tiles-augment", Role::augment},
        {"tiles-tally", Role::screen},    {"tiles-maker", Role::generator},
    };
    return all;
}

// The README's instance of tiles-maker abc 6 8 14.
constexpr const char* six_by_eight =
    "6 8\n1a1a....1b....2a\n..2b......1a1b1b\n2b1a....1a2b....\n..1a1b1a....1b..\n1a..1a..1b1a..1b\n..1a....1b1a....\n";

const suite::Kit& record() {
    static const suite::Kit kit{
        .task = "tiles",
        .solvers = roster().names_with({Role::layered, Role::picture, Role::augment, Role::screen}),
        .writers = {roster().name_of(Role::generator)},
        .generate = generate,
        .agree = agree,
        .read_test = read_test,
        .check = check,
        .check_picture = check_solution_picture,
        .main_solver = roster().name_of(Role::layered),
        .may_differ = roster().names_with({Role::augment, Role::screen}),
        .examples = {"2 3\n2a..1b\n1b....\n", "2 2\n2a1b\n2b1a\n", "2 2\n1a2a\n2b1b\n", "2 2\n0a1b\n1a0b\n",
                     "1 2\n1b1a\n", six_by_eight},
        .benchmarks = benchmarks(),
        .ladders = ladders(),
    };
    return kit;
}

// The puzzle itself is dropped; reading it to the end without a violation is the whole test.
void read_test(suite::Reader& in) { read_puzzle(in); }

}  // namespace tiles::kit
