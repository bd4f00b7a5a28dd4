#pragma once
// What every task's kit gives the suite's tools and tests: its solvers, a
// seeded generator of tests in three size classes, the rule by which the
// solvers' outcomes on one test agree, and a validator that walks one test.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/child_process.hpp"
#include "kit/checker.hpp"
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

// An input that suite-bench times programs on: a worst case within the task's
// limits, or a typical case. Its file in the bench's cache is NAME.txt, made
// once, so its bytes must never change under the same name.
struct Benchmark {
    std::string name;
    std::string stresses;                           // what it stresses, in a phrase
    std::function<void(std::ostream&)> write = {};  // writes the input, or
    std::optional<Command> writer = std::nullopt;   // the command that writes it
    std::vector<std::string> programs = {};         // those timed on it; every solver when empty
};

// How a program's time is expected to grow along a ladder: the exponent of
// the size that its algorithm implies (log factors aside), and why.
struct Growth {
    std::string program;
    double exponent;     // time grows as size^exponent
    std::string reason;  // "one pass over the tiles", in a phrase
};

// A family of inputs drawn from one parameter, from small to the task's
// largest, for timing how each program's cost grows (suite-bench --scaling).
// The input of a rung depends only on the ladder's name and the rung's size:
// its file in the bench's cache is NAME-SIZE.txt, made once, so its bytes
// must never change under the same name.
struct Ladder {
    std::string name;                 // "tiles-count"
    std::string parameter;            // what the size counts ("tiles"): the chart's axis
    std::vector<std::int64_t> sizes;  // six or more, increasing
    // Writes the rung of `size`, drawing from `random` alone.
    std::function<void(Random& random, std::int64_t size, std::ostream& out)> write = {};
    std::vector<Growth> growth = {};  // the programs timed on it, each with its expected growth
};

// A kit is filled by name: designated initializers, in this order.
struct Kit {
    std::string_view task;
    // Every program that reads a test, in the order the tools run them.
    std::vector<std::string> solvers;
    // The programs that tests name as their writer.
    std::vector<std::string> writers = {};
    // Run `run` of a campaign draws its test from Random(run_seed(seed, run)).
    Test (*generate)(Random& random, Size size) = nullptr;
    // Judges the outcomes of the solvers that ran (all but a test's excluded
    // ones), found by name: their order is not the rule's concern.
    Disagreement (*agree)(const std::string& input, const std::vector<Outcome>& outcomes) = nullptr;
    // Walks one test through the reader, which checks each token against the
    // task's constraints (see kit/reader.hpp).
    void (*read_test)(Reader& reader) = nullptr;
    // Judges a program's output on a test against the jury's answer, the
    // main solver's output (see kit/checker.hpp).
    Check (*check)(const std::string& input, const std::string& output, const std::string& answer) = nullptr;
    // Judges a solution picture of the test (suite-check --picture), when the
    // task's solvers draw one.
    Check (*check_picture)(const std::string& input, const std::string& picture) = nullptr;
    // The solver whose output is the jury's answer.
    std::string main_solver = {};
    // The solvers whose answer the task lets differ from the main solver's
    // (another rounding, a screen that may answer NO): the checker may call
    // their output a wrong answer where the difference shows.
    std::vector<std::string> may_differ = {};
    // The worked examples of the task's README, in the canonical layout.
    std::vector<std::string> examples = {};
    std::vector<Benchmark> benchmarks = {};
    std::vector<Ladder> ladders = {};
};

// The random source of a ladder's rung, the same for suite-bench --scaling and
// the kits' tests: Random(run_seed(h, size)), h the 64-bit FNV-1a hash of the
// ladder's name (offset basis 0xcbf29ce484222325, prime 0x100000001b3), so
// that a rung's bytes follow from its name and size alone.
Random ladder_random(const Ladder& ladder, std::int64_t size);

// The outcome of `program`, or nullptr when it did not run.
const Outcome* outcome_of(const std::vector<Outcome>& outcomes, std::string_view program);

// "a, b, c": the names of programs in a finding.
std::string joined(const std::vector<std::string>& names);

// The rule of most tasks: every solver prints the same standard output. The
// largest group of equal outputs (the first such on a tie) is the reference.
Disagreement identical_outputs(const std::string& input, const std::vector<Outcome>& outcomes);

}  // namespace suite
