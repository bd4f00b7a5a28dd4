#pragma once
// One run of a campaign: a test, generated or stored, and every solver's
// outcome on it, judged by the task's agreement rule.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.hpp"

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
std::optional<suite::Outcome> write_input(suite::Test& test, const std::filesystem::path& bin, double limit);

// A run that did not end normally is a finding by itself.
suite::Disagreement abnormal_end(const std::vector<suite::Outcome>& outcomes, double limit);

// The input of run `run` of the campaign (seed, size), from its writer when it
// names one; throws std::runtime_error naming the run when the writer fails.
std::string generated_input(const suite::Kit& kit, std::uint64_t seed, suite::Size size, std::int64_t run,
                            const std::filesystem::path& bin);

// Run `run` of the campaign (seed, size): its generated test and the solvers on it.
Run generated_run(const suite::Kit& kit, std::uint64_t seed, suite::Size size, std::int64_t run,
                  const std::filesystem::path& bin);

// The main solver's answer to a test: what it writes, once it has ended
// normally and its output is ok against itself by the checker; otherwise why not.
struct JuryAnswer {
    std::string text;
    std::optional<std::string> trouble;
};
JuryAnswer jury_answer(const suite::Kit& kit, const std::filesystem::path& bin, const std::string& input, double limit);

// A stored test: validated first, then the solvers that do not refuse it; the
// main solver's output is then held against the answer stored beside it.
Run stored_run(const suite::Kit& kit, const std::filesystem::path& file, const std::filesystem::path& bin,
               double limit);

}  // namespace tools
