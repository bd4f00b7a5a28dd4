#pragma once
// How a program's output is checked against the answer, in suite-judge and
// suite-stress: by a task's own checker, by a preparer's checker command
// (trusted: it runs outside the judge's sandbox, under a time limit of its
// own), or by exact tokens.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kit/checker.hpp"

namespace tools {

using Checker =
    std::function<suite::Check(const std::string& input, const std::string& output, const std::string& answer)>;

// The two conventions a checker command follows, by the status it exits with
// on an accepted output.
enum class Convention {
    // testlib's: CHECKER INPUT OUTPUT ANSWER, exiting 0 ok, 1 wrong answer, 2
    // presentation error, 3 fail; its message on standard error.
    testlib,
    // The problem package format's output validators: VALIDATOR INPUT ANSWER
    // FEEDBACK_DIR with the output on standard input, exiting 42 accepted or
    // 43 wrong answer; its message in FEEDBACK_DIR/judgemessage.txt.
    package,
};

// How long a checker command may run on one output.
inline constexpr double checker_seconds = 10;

// A checker command (its first word a path to the program). Its files go to
// fresh folders under `scratch`, one per check. A checker that crashes, runs
// past its limit, cannot start or exits with another status fails the check,
// saying why.
Checker command_checker(std::vector<std::string> command, Convention convention, std::filesystem::path scratch);

// Whitespace-separated tokens, compared as they stand.
Checker token_checker();

}  // namespace tools
