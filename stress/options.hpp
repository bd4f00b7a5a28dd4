#pragma once
// The command line: stress TASK [--runs N] [--seed S] [--size small|medium|large] [--keep DIR] [--bin DIR]

#include "stress/task.hpp"

#include <cstdint>
#include <string>

namespace stress {

struct Options {
    const Task* task = nullptr;
    std::int64_t runs = 100;
    std::uint64_t seed = 1;
    Size size = Size::small;
    std::string keep;  // empty: a new folder under the current directory
    std::string bin;   // empty: the folder that holds stress itself
};

// Reads the command line; ends the program through fail() on a bad one.
Options read_options(int argc, char** argv);

// The command that repeats the runs up to and including `run`.
std::string repeat_command(const Options& options, std::int64_t run);

}  // namespace stress
