/*
 * Gathers the word task's functions, examples and lists into one record.
 */
#include "word/kit/kit.hpp"

namespace word::kit {

// Built at the first call, then shared by reference: benchmarks() and ladders() run once.
const suite::Kit& record() {
    static const suite::Kit kit{
        .task = "word",
        .solvers = {tail},
        .generate = generate,
        .agree = suite::identical_outputs,
        .read_test = read_test,
        .check = check,
        .main_solver = tail,
        .examples = {"4 bees\n", "5 apple\n"},
        .benchmarks = benchmarks(),
        .ladders = ladders(),
    };
    return kit;
}

}  // namespace word::kit
