#pragma once
// A kit's generated tests as the tests over every kit take them: runs 1 to
// `count` of one seed, and each test's input, from its writer when it names
// one; and what a command of the suite writes, for the kits' other inputs.

#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "testing/run_program.hpp"

namespace testing_suite {

inline std::vector<suite::Test> tests_of(const suite::Kit& kit, suite::Size size, std::uint64_t seed, int count) {
    std::vector<suite::Test> list;
    for (int run = 1; run <= count; ++run) {
        suite::Random random(suite::run_seed(seed, run));
        list.push_back(kit.generate(random, size));
    }
    return list;
}

inline std::string output_of(const suite::Command& command) {
    const auto run = run_program(command.program, "", command.args);
    EXPECT_EQ(run.status, 0) << command.program << ": " << run.err;
    return run.out;
}

inline std::string input_of(const suite::Test& test) { return test.writer ? output_of(*test.writer) : test.input; }

}  // namespace testing_suite
