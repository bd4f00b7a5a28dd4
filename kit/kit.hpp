#pragma once
// What every task's kit gives the suite's tools and tests: its solvers, a
// seeded generator of tests in three size classes, the rule by which the
// solvers' outcomes on one test agree, and a validator that walks one test.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/child_process.hpp"
#include "kit/random.hpp"
#include "kit/reader.hpp"

namespace suite {

// How large the generated tests of a task are; each kit's README gives its bounds.
enum class Size { small, medium, large };

std::optional<Size> size_named(std::string_view name);
std::string_view size_name(Size size);

// A program of the suite run with arguments, which writes a test.
struct Command {
    std::string program;
    std::vector<std::string> args;
};

struct Test {
    std::string input;                       // standard input of every solver
    std::optional<Command> writer;           // when set, the input is what this command writes instead
    std::vector<std::string> excluded = {};  // solvers whose own limits the input exceeds
};

// One program's run on one test: what it wrote, how it ended, how long it took.
struct Outcome : ChildRun {
    std::string program;
};

// A disagreement is described in one phrase that names the solvers at odds.
using Disagreement = std::optional<std::string>;

struct Kit {
    std::string_view task;
    // Every program that reads a test, in the order the tools run them.
    std::vector<std::string> solvers;
    // The programs that tests name as their writer.
    std::vector<std::string> writers;
    // Run `run` of a campaign draws its test from Random(run_seed(seed, run)).
    Test (*generate)(Random& random, Size size);
    // Judges the outcomes of the solvers that ran (all but a test's excluded
    // ones), found by name: their order is not the rule's concern.
    Disagreement (*agree)(const std::string& input, const std::vector<Outcome>& outcomes);
    // Walks one test through the reader, which checks each token against the
    // task's constraints (see kit/reader.hpp).
    void (*read_test)(Reader& reader);
    // The worked examples of the task's README, in the canonical layout.
    std::vector<std::string> examples;
};

// The name of the first program in `programs` that `is_wanted`, and the names
// of them all: each kit keeps its programs with roles of its own.
template <class Program, class Wanted>
const std::string& name_where(const std::vector<Program>& programs, Wanted is_wanted) {
    return std::find_if(programs.begin(), programs.end(), is_wanted)->name;
}

template <class Program>
std::vector<std::string> names_of(const std::vector<Program>& programs) {
    std::vector<std::string> names;
    for (const Program& program : programs) names.push_back(program.name);
    return names;
}

// The outcome of `program`, or nullptr when it did not run.
const Outcome* outcome_of(const std::vector<Outcome>& outcomes, std::string_view program);

// "a, b, c": the names of programs in a finding.
std::string joined(const std::vector<std::string>& names);

// The rule of most tasks: every solver prints the same standard output. The
// largest group of equal outputs (the first such on a tie) is the reference.
Disagreement identical_outputs(const std::string& input, const std::vector<Outcome>& outcomes);

}  // namespace suite
