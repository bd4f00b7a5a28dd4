#pragma once
// Runs a built program of the suite as a separate process and captures what it
// writes, byte for byte: the tool every end-to-end test is written with.

#include <gtest/gtest.h>

#include "common/child_process.hpp"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_suite {

// out, err, status (128 + signal number when killed; 137 after the limit below).
using Run = ChildRun;

// A program still running after this is stuck and is killed (status 137). It
// matches CTest's limit per test: a stress run over hundreds of inputs in the
// sanitizer build takes minutes.
inline constexpr double run_limit_seconds = 600;

// Path of a deliverable in the build's bin/ folder.
std::string program_path(const std::string& program);

// Runs `program` (a deliverable name, or a path containing '/') with `input` on
// standard input and `args` after the program name.
Run run_program(const std::string& program, const std::string& input, const std::vector<std::string>& args = {});

// How many of `count` generated inputs a test over every task's programs
// takes: half in the sanitizer build, where each run costs several times
// as much and the Release build takes them all.
constexpr int share_of_inputs(int count) {
#ifdef __SANITIZE_ADDRESS__
    return (count + 1) / 2;
#else
    return count;
#endif
}

// AddressSanitizer's operator new ends the process with its own report instead
// of throwing std::bad_alloc, so a test of a failed allocation runs only in the
// normal build.
#ifdef __SANITIZE_ADDRESS__
#define SKIP_IN_SANITIZER_BUILD() GTEST_SKIP() << "the sanitizer's operator new does not throw"
#else
#define SKIP_IN_SANITIZER_BUILD() static_cast<void>(0)
#endif

// One row of an end-to-end table.
struct Case {
    std::string name;
    std::string input;
    std::string out;
    std::string err;
    int status = 0;
    std::vector<std::string> args = {};
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The line a program writes to standard error for input it refuses.
inline std::string error_line(std::string_view program, std::string_view what) {
    return std::string(program) + ": error: " + std::string(what) + "\n";
}

// Runs the case against `program` and checks all three results exactly.
void expect_case(const std::string& program, const Case& c);

// Shows bytes in a readable escaped form in failure messages.
std::string escaped(const std::string& bytes);

}  // namespace testing_suite
