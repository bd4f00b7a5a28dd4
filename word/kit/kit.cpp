#include "word/kit/kit.hpp"

namespace word::kit {

const suite::Kit& record() {
    static const suite::Kit kit{
        .task = "word",
        .solvers = {tail},
        .generate = generate,
        .agree = suite::identical_outputs,
        .read_test = read_test,
        .examples = {"4 bees\n", "5 apple\n"},
    };
    return kit;
}

}  // namespace word::kit
