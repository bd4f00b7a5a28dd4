#pragma once
// The benchmark inputs: worst cases within each task's limits and one typical
// case per task, made deterministically from fixed seeds.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Input {
    std::string name;
    // Writes the input; an input without a writer comes from tiles-maker run
    // with maker_args.
    std::function<void(std::ostream&)> write;
    std::vector<std::string> maker_args = {};
};

const std::vector<Input>& inputs();

}  // namespace bench
