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
    // Writes the input; tiles inputs instead come from the generator's command line.
    std::function<void(std::ostream&)> write;
    std::vector<std::string> maker_args = {};
};

const std::vector<Input>& inputs();

}  // namespace bench
