// The child runner: the input through a pipe or from a file, the exit status,
// the time limit, and a program that cannot be started.
#include "common/child_process.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The empty line and the missing last newline would show up any byte lost or added on the way.
const std::string text = "2 3\nfirst line\n\nand a last one without newline";

fs::path written_file(const std::string& name) {
    fs::path path = fs::path(::testing::TempDir()) / name;
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // child opens it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(RunChild, GivesTheSameInputThroughAPipeAndFromAFile) {
    const ChildRun piped = run_child("/bin/cat", {}, text, 10);
    const ChildRun from_file = run_child("/bin/cat", {}, InputFile{written_file("child-input.txt").string()}, 10);
    EXPECT_EQ(piped.out, text);
    EXPECT_EQ(from_file.out, text);
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(from_file.status, 0);
}

// Status 0 shows that cat could still write: its output is redirected, not closed.
TEST(RunChild, DiscardedOutputsAreNotCollected) {
    const ChildRun run = run_child("/bin/cat", {}, text, 10, Outputs::discarded);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 0);
}

TEST(RunChild, ReportsTheExitStatusAndStandardError) {
    const ChildRun run = run_child("/bin/sh", {"-c", "echo why >&2; exit 3"}, "", 10);
    EXPECT_EQ(run.err, "why\n");
    EXPECT_EQ(run.status, 3);
}

// Signal 9 is SIGKILL. The bound of 10 seconds lies well below the sleep of 30, so passing it
// means the child was cut short.
TEST(RunChild, KillsAChildPastItsTimeLimit) {
    const ChildRun run = run_child("/bin/sleep", {"30"}, "", 0.2);
    EXPECT_TRUE(run.timed_out);
    EXPECT_EQ(run.status, 128 + 9);
    EXPECT_LT(run.seconds, 10);
}

// In the second case cat itself exists, so the exception must come from opening its input.
TEST(RunChild, ThrowsWhenTheProgramOrItsInputFileIsMissing) {
    EXPECT_THROW(run_child("/nonexistent/program", {}, "", 10), std::runtime_error);
    EXPECT_THROW(run_child("/bin/cat", {}, InputFile{"/nonexistent/input"}, 10), std::runtime_error);
}

}  // namespace
