#pragma once
// The benchmark inputs: worst cases within each task's limits and one typical
// case per task, made deterministically from fixed seeds.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kit/kit.hpp"

namespace bench {

struct Input {
    std::string name;
    std::string task;
    // Writes the input; an input without it is what `writer` writes.
    std::function<void(std::ostream&)> write;
    std::optional<suite::Command> writer = std::nullopt;
};

const std::vector<Input>& inputs();

}  // namespace bench
