#pragma once
// A kit's generated tests as the tests over every kit take them: runs 1 to
// `count` of one seed, and each test's input, from its writer when it names one.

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

inline std::string input_of(const suite::Test& test) {
    if (!test.writer) return test.input;
    const auto run = run_program(test.writer->program, "", test.writer->args);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

}  // namespace testing_suite
