#pragma once
// One run of a campaign: a test, generated or stored, and every solver's
// outcome on it, judged by the task's agreement rule.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "tools/checker.hpp"

namespace tools {

struct Run {
    suite::Test test;
    // The writer's outcome first when the test names one, then each solver's.
    std::vector<suite::Outcome> outcomes = {};
    suite::Disagreement finding = std::nullopt;
    // For a stored test: why it is not a valid test, as suite-validate says it.
    std::optional<std::string> invalid = std::nullopt;
    // A program that could not be started at all.
    std::optional<std::string> trouble = std::nullopt;
    // For a stored test: the jury's answer stored beside it, when there is one.
    std::optional<std::string> answer = std::nullopt;
};

// A campaign's task: one of the suite's, through its kit, or a preparer's
// own: where each run's test comes from, the programs that solve it and how
// they are started, and the rule by which their outcomes agree.
struct Subject {
    std::string name;                  // the kit's task, or "own"
    const suite::Kit* kit = nullptr;   // the suite's task; none for a preparer's own
    std::vector<std::string> solvers;  // as findings and summaries name them
    // Run `run` of the campaign (seed, size): its input, or the command that writes it.
    std::function<suite::Test(std::uint64_t seed, suite::Size size, std::int64_t run)> generate;
    // The words that start `program` (a solver, or a test's writer) with `args`.
    std::function<std::vector<std::string>(const std::string& program, const std::vector<std::string>& args)> command;
    std::function<suite::Disagreement(const std::string& input, const std::vector<suite::Outcome>& outcomes)> agree;
    // Why a test is not one of the task's, by the preparer's validator, or nothing.
    std::function<std::optional<std::string>(const std::string& input)> reject = {};
};

// A task of the suite, its programs in `bin`.
Subject suite_subject(const suite::Kit& kit, const std::filesystem::path& bin);

// A preparer's own task: `generator` (its words, the first a path) is run
// with the run's seed and number after them and writes the test; each of
// `solutions` (a command, its words the first a path) solves it, and each
// output is held by `check` against the first solution's; a test that
// `validator`, when given, rejects (any status but 0) is the generator's fault.
Subject own_subject(const std::vector<std::string>& generator, const std::vector<std::string>& solutions, Checker check,
                    const std::optional<std::vector<std::string>>& validator);

// The jury's answer to the stored test NAME.txt is the file NAME.a beside it;
// such files are answers, never tests.
std::filesystem::path answer_file(const std::filesystem::path& test);
bool is_answer_file(const std::filesystem::path& file);

// Refuses, as a command-line mistake, a --bin folder without every one of `programs`.
void require_programs(const std::filesystem::path& bin, const std::vector<std::string>& programs);

// A solver still running after this on one test counts as hanging.
double time_limit(suite::Size size);

// Runs `program` from `bin` on `input`; throws std::runtime_error when it cannot start.
suite::Outcome run_program(const std::filesystem::path& bin, const std::string& program,
                           const std::vector<std::string>& args, const std::string& input, double limit);

// Fills the test's input from its writer, when it names one, and returns the
// writer's outcome (nullopt without a writer).
std::optional<suite::Outcome> write_input(suite::Test& test, const Subject& subject, double limit);

// A run that did not end normally is a finding by itself.
suite::Disagreement abnormal_end(const std::vector<suite::Outcome>& outcomes, double limit);

// The input of run `run` of the campaign (seed, size), from its writer when it
// names one; throws std::runtime_error naming the run when the writer fails.
std::string generated_input(const Subject& subject, std::uint64_t seed, suite::Size size, std::int64_t run);

// Run `run` of the campaign (seed, size): its generated test, checked by the
// validator when there is one, and the solvers on it.
Run generated_run(const Subject& subject, std::uint64_t seed, suite::Size size, std::int64_t run);

// The main solver's answer to a test: what it writes, once it has ended
// normally and its output is ok against itself by the checker; otherwise why not.
struct JuryAnswer {
    std::string text;
    std::optional<std::string> trouble;
};
JuryAnswer jury_answer(const suite::Kit& kit, const std::filesystem::path& bin, const std::string& input, double limit);

// A stored test: validated first, then the solvers that do not refuse it; the
// main solver's output is then held against the answer stored beside it.
Run stored_run(const Subject& subject, const std::filesystem::path& file, double limit);

}  // namespace tools
