// The stress tool end to end: its command line, what it keeps and prints on a
// disagreement (solvers replaced by small scripts), and clean runs of every
// task's real solvers on a few hundred small inputs.

#include "kit/random.hpp"
#include "stress/task.hpp"
#include "testing/run_program.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing_suite::Case;
using testing_suite::run_program;

// Runs the stress program as a child process and compares its output, exit status and kept files
// with exact texts. Refused command lines come from a table. The disagreement, failure and limit
// tests fill a scratch bin folder with links to real solvers and shell scripts that misbehave in
// one chosen way, then point --bin at it. The last tests use the real solvers, which must finish
// without a disagreement.
const std::string usage =
    "usage: stress TASK [--runs N] [--seed S] [--size small|medium|large] [--keep DIR] [--bin DIR]";

// One refused command line per instance, with its whole message and exit status 1.
class CommandLine : public ::testing::TestWithParam<Case> {};
TEST_P(CommandLine, IsRefused) { testing_suite::expect_case("stress", GetParam()); }

// The rows cover the task name, option names, missing values, ranges and folders. The value
// 99999999999999999999 is above the largest 64-bit number, about 1.8e19, so it must be refused as
// out of range and not wrapped or cut. Its message is the same as for 0. The list of tasks in
// unknown_task must be extended when a task is added.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::ValuesIn(std::vector<Case>{
        Case{"no_task", "", "", "stress: error: " + usage + "\n", 1, {}},
        Case{"unknown_task",
             "",
             "",
             "stress: error: unknown task 'word'; the tasks are tiles, beams, pieces, tape, family, tone\n",
             1,
             {"word"}},
        Case{"unknown_option",
             "",
             "",
             "stress: error: unknown option '--fast'; " + usage + "\n",
             1,
             {"tiles", "--fast", "1"}},
        Case{"missing_value", "", "", "stress: error: --runs needs a value\n", 1, {"tiles", "--runs"}},
        Case{"zero_runs",
             "",
             "",
             "stress: error: --runs needs a whole number from 1, not '0'\n",
             1,
             {"tiles", "--runs", "0"}},
        Case{"runs_beyond_range",
             "",
             "",
             "stress: error: --runs needs a whole number from 1, not '99999999999999999999'\n",
             1,
             {"tape", "--runs", "99999999999999999999"}},
        Case{"negative_seed",
             "",
             "",
             "stress: error: --seed needs a whole number from 0, not '-1'\n",
             1,
             {"beams", "--seed", "-1"}},
        Case{"unknown_size",
             "",
             "",
             "stress: error: --size is small, medium or large, not 'huge'\n",
             1,
             {"tone", "--size", "huge"}},
        Case{"empty_keep", "", "", "stress: error: --keep needs a folder\n", 1, {"tone", "--keep", ""}},
        Case{"keep_not_a_folder",
             "",
             "",
             "stress: error: cannot use /dev/null as the --keep folder: Not a directory\n",
             1,
             {"beams", "--keep", "/dev/null"}},
        Case{"missing_solvers",
             "",
             "",
             "stress: error: no program tiles-layered in /nonexistent\n",
             1,
             {"tiles", "--bin", "/nonexistent"}},
    }),
    [](const auto& info) { return info.param.name; });

// Returns the exact bytes of a file, or an empty string when it cannot be opened, so a missing
// file shows up as a failed comparison.
std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A scratch folder with a bin/ of solvers: links to the real ones, or scripts.
class FakeBin : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time apart, and remove_all clears
    // what an interrupted run with the same id may have left. The kept folder is only named here;
    // the stress program has to create it.
    void SetUp() override {
        root = fs::temp_directory_path() / ("stress_tool_test_" + std::to_string(getpid()));
        bin = root / "bin", keep = root / "kept";
        fs::remove_all(root);
        fs::create_directories(bin);
    }
    void TearDown() override { fs::remove_all(root); }

    // A link lets one --bin folder mix real solvers with fakes under the names the task expects.
    void link_real(const std::string& program) {
        fs::create_symlink(testing_suite::program_path(program), bin / program);
    }
    // The temporary stream is destroyed at the end of its statement, which writes out and closes
    // the file before it is made executable and run.
    void script(const std::string& program, const std::string& body) {
        std::ofstream(bin / program) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(bin / program, fs::perms::owner_all);
    }

    fs::path root, bin, keep;
};

// family-hashed loses its first answer line: the first input with a set is the first disagreement.
TEST_F(FakeBin, KeepsTheFirstDisagreementAndRepeatsIt) {
    // Three real solvers remain against one altered one, so the finding can single out
    // family-hashed.
    for (const char* program : {"family-matrix", "family-components", "family-ordered"}) link_real(program);
    script("family-hashed", "\"" + testing_suite::program_path("family-hashed") + "\" | sed 1d");
    // A seed whose first input has no set, so that the first runs agree.
    std::uint64_t seed = 0;
    int first = 1;
    std::string input;
    // Rebuilds the input of a given run exactly as the stress program should draw it: same seed
    // derivation, same generator, small size. If either side changes, the predicted run number no
    // longer fits.
    auto input_of = [](std::uint64_t s, int run) {
        stress::Random random(stress::run_seed(s, run));
        return stress::task_named("family")->generate(random, stress::Size::small).input;
    };
    // Starting first at 1 makes the loop run at least once, and it goes on until the first run
    // with a set is not run 1.
    while (first == 1) {
        ++seed;
        // An input beginning "0 " has no sets. If runs 1 and 2 begin that way and run 3 does not,
        // first ends at 3, the run where the disagreement must appear.
        for (first = 1; (input = input_of(seed, first)).starts_with("0 "); ++first) {}
    }
    const std::string seed_text = std::to_string(seed);
    // The command to repeat gives the number of the failing run as --runs, not the 50 asked for,
    // and leaves out --keep.
    const std::string tail = "; repeat: stress family --runs " + std::to_string(first) + " --seed " + seed_text +
                             " --size small --bin " + bin.string() + "\n";
    const std::string finding =
        "family-hashed disagrees with family-matrix, family-components, family-ordered from output line 1";
    auto run = run_program("stress", "", {"family", "--runs", "50", "--seed", seed_text, "--bin", bin, "--keep", keep});
    // The whole standard output is this one line, so the program must stop at the first
    // disagreement and print no timing summary.
    EXPECT_EQ(run.out, "run " + std::to_string(first) + ": " + finding + "; kept in " + keep.string() + tail);
    EXPECT_EQ(run.status, 1);
    // Only the end is compared, because progress lines for earlier runs may come before it.
    EXPECT_TRUE(run.err.ends_with("stress family: run " + std::to_string(first) + " of 50, 1 failure\n")) << run.err;

    EXPECT_EQ(read_file(keep / "input.txt"), input);
    const std::string answers = read_file(keep / "family-matrix.out");
    // The kept output must be what the altered solver wrote: the full answers without their first
    // line.
    EXPECT_EQ(read_file(keep / "family-hashed.out"), answers.substr(answers.find('\n') + 1));
    EXPECT_EQ(read_file(keep / "family-ordered.out"), answers);
    EXPECT_TRUE(read_file(keep / "summary.txt").starts_with(finding + "\nrepeat: stress family"))
        << read_file(keep / "summary.txt");

    // The printed command repeats the same runs and stops at the same input.
    const fs::path again = root / "again";
    // Keeps its files in a second folder, so the input compared below cannot be the one left by
    // the first run.
    auto repeat = run_program("stress", "",
                              {"family", "--runs", std::to_string(first), "--seed", seed_text, "--size", "small",
                               "--bin", bin, "--keep", again});
    EXPECT_EQ(repeat.out, "run " + std::to_string(first) + ": " + finding + "; kept in " + again.string() + tail);
    EXPECT_EQ(read_file(again / "input.txt"), input);
}

// Without --keep every disagreement gets a new folder under the current directory.
TEST_F(FakeBin, ReportsASolverThatFails) {
    link_real("pieces-marks");
    // The script reads all its input before failing, so the exit status and error text are what
    // gets reported, not a broken pipe.
    script("pieces-memo", "cat >/dev/null; echo 'pieces-memo: error: broken' >&2; exit 3");
    const fs::path previous = fs::current_path();
    // The child inherits this directory, so the default folders land in the scratch area. The old
    // directory is restored before the checks, and so before TearDown deletes root.
    fs::current_path(root);
    auto first = run_program("stress", "", {"pieces", "--bin", bin});
    // An identical second call must not overwrite the first folder; it gets the suffix -2.
    auto second = run_program("stress", "", {"pieces", "--bin", bin});
    fs::current_path(previous);
    const std::string finding = "run 1: pieces-memo exits with status 3: pieces-memo: error: broken; kept in ";
    const std::string tail = "; repeat: stress pieces --runs 1 --seed 1 --size small --bin " + bin.string() + "\n";
    EXPECT_EQ(first.out, finding + "stress-pieces-1-1" + tail);
    EXPECT_EQ(second.out, finding + "stress-pieces-1-1-2" + tail);
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(read_file(root / "stress-pieces-1-1-2" / "pieces-memo.err"), "pieces-memo: error: broken\n");
}

// A hanging script whose own child holds the output pipe open (the whole process
// group must go), and one that closes its outputs and runs on.
TEST_F(FakeBin, StopsASolverThatHangs) {
    link_real("pieces-marks");
    // In the first body, stopping only the shell would leave sleep holding the pipe for up to 60
    // seconds. In the second, the output ends at once while the process lives on, so end of output
    // must not be taken for the end of the run. Each body uses up the 10 s limit, which makes this
    // test slow.
    for (const char* body : {"sleep 60; echo 0", "exec >&- 2>&-; exec sleep 60"}) {
        script("pieces-memo", body);
        auto run = run_program("stress", "", {"pieces", "--bin", bin, "--keep", keep});
        EXPECT_EQ(run.out, "run 1: pieces-memo runs past the 10 s limit; kept in " + keep.string() +
                               "; repeat: stress pieces --runs 1 --seed 1 --size small --bin " + bin.string() + "\n")
            << body;
        EXPECT_EQ(run.status, 1);
    }
}

TEST_F(FakeBin, StopsASolverThatWritesWithoutEnd) {
    link_real("pieces-marks");
    // With exec, yes takes the place of the shell, so the endless writer is the solver process
    // itself.
    script("pieces-memo", "cat >/dev/null; exec yes 0");
    auto run = run_program("stress", "", {"pieces", "--bin", bin, "--keep", keep});
    EXPECT_EQ(run.out, "run 1: pieces-memo writes more than 64 MiB to one stream; kept in " + keep.string() +
                           "; repeat: stress pieces --runs 1 --seed 1 --size small --bin " + bin.string() + "\n");
    EXPECT_EQ(run.status, 1);
    // The summary must also record that this solver was stopped, besides the finding on standard
    // output.
    EXPECT_NE(read_file(keep / "summary.txt").find("pieces-memo: stopped after too much output"), std::string::npos);
}

TEST_F(FakeBin, SummarisesRunsThatAgree) {
    // Both solvers are scripts printing the same 0, so the runs agree whatever the input and only
    // the report is tested.
    for (const char* program : {"pieces-marks", "pieces-memo"}) script(program, "cat >/dev/null; echo 0");
    auto run = run_program("stress", "", {"pieces", "--runs", "3", "--bin", bin});
    // Times vary, so only their form is matched. regex_match must cover the entire output, so an
    // extra line fails the test.
    EXPECT_TRUE(
        std::regex_match(run.out, std::regex("pieces-marks: 3 runs, median [0-9]+\\.[0-9] ms, max [0-9]+\\.[0-9] ms\n"
                                             "pieces-memo: 3 runs, median [0-9]+\\.[0-9] ms, max [0-9]+\\.[0-9] ms\n")))
        << run.out;
    EXPECT_EQ(run.err,
              "stress pieces: run 1 of 3, 0 failures\nstress pieces: run 2 of 3, 0 failures\n"
              "stress pieces: run 3 of 3, 0 failures\n");
    EXPECT_EQ(run.status, 0);
}

// A task and how many runs to give it, chosen by the cost of its solvers.
struct Clean {
    std::string task;
    int runs;
};

void PrintTo(const Clean& clean, std::ostream* os) { *os << clean.task; }

class RealSolvers : public ::testing::TestWithParam<Clean> {};

// The fixed seed makes every execution test the same inputs. No --size is given, so the default
// applies, which the repeat commands above show to be small.
TEST_P(RealSolvers, AgreeOnSmallInputs) {
    const auto& [task, runs] = GetParam();
    auto run = run_program("stress", "", {task, "--runs", std::to_string(runs), "--seed", "20261215"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // Exit status 0 alone would not show that each solver took part, so every solver's name must
    // appear in the summary.
    for (const auto& solver : stress::task_named(task)->solvers)
        EXPECT_NE(run.out.find(solver + ": "), std::string::npos) << run.out;
}

// Beam solvers fill an 80 MiB memo and tape formatters a million-entry table
// on every run, whatever the input, so those two tasks get fewer runs.
INSTANTIATE_TEST_SUITE_P(Tasks, RealSolvers,
                         ::testing::Values(Clean{"tiles", 200}, Clean{"beams", 12}, Clean{"pieces", 200},
                                           Clean{"tape", 30}, Clean{"family", 300}, Clean{"tone", 200}),
                         [](const auto& info) { return info.param.task; });

}  // namespace
