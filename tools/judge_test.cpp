// suite-judge end to end: a solution that misbehaves on purpose, one way at a
// time, gets its verdict on every test, and nothing it started outlives its
// run; the summary line and the exit status; the command-line mistakes.
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include "testing/run_program.hpp"
#include "testing/scratch.hpp"

namespace {

namespace fs = std::filesystem;
using testing_suite::run_program;

// Short limits keep the slow fixtures short: a busy loop is stopped at 1 s of
// processor time, a sleep at 2 s of wall time.
const std::vector<std::string> limits = {"--time-limit", "0.5", "--memory-limit", "64", "--output-limit", "1"};

class Judge : public testing_suite::Scratch {
protected:
    void SetUp() override {
        Scratch::SetUp();
        tests = root / "tests";
        ASSERT_EQ(run_program("suite-gen", "", {"beams", "--count", "3", "--out", tests, "--answers"}).status, 0);
        one = root / "one";
        fs::create_directories(one);
        fs::copy(tests / "001.txt", one);
        fs::copy(tests / "001.a", one);
        setenv("JUDGE_FIXTURE_TESTS", tests.c_str(), 1);
    }

    // suite-judge on the folder with the fixture in `mode`.
    testing_suite::Run judge(const fs::path& folder, const std::vector<std::string>& mode) {
        std::vector<std::string> args = {"beams", "--tests", folder};
        args.insert(args.end(), limits.begin(), limits.end());
        args.insert(args.end(), {"--", JUDGE_FIXTURE});
        args.insert(args.end(), mode.begin(), mode.end());
        return run_program("suite-judge", "", args);
    }

    fs::path tests, one;
};

// The verdict of each test line, and the messages, of a report.
std::pair<std::string, std::string> verdicts_of(const std::string& report) {
    std::istringstream lines(report);
    std::string line, verdicts, messages;
    while (std::getline(lines, line)) {
        if (line.find(" of ") != std::string::npos && line.find(" OK") != std::string::npos) break;
        verdicts += (verdicts.empty() ? "" : " ") + line.substr(4, 2);
        messages += line.substr(line.find("MiB  ") + 5) + "\n";
    }
    return {verdicts, messages};
}

TEST_F(Judge, EachMisbehaviourGetsItsVerdict) {
    struct Row {
        std::vector<std::string> mode;
        bool one_test;
        std::string verdicts, message;  // part of the first test's message
    };
    const std::vector<Row> rows = {
        {{"right"}, false, "OK OK OK", "ok 72"},
        {{"wrong-by-one"}, false, "WA WA WA", "wrong answer expected 72, found 73"},
        {{"malformed"}, false, "PE PE PE", "presentation error expected a 64-bit integer, found 'x'"},
        {{"close-input"},
         false,
         "PE PE PE",
         "presentation error expected a 64-bit integer, found the end of the output"},
        {{"first-answer"}, false, "OK WA WA", "ok 72"},
        // Stopped by the processor-time rlimit, or by the wall-clock timer on a busy machine.
        {{"busy"}, true, "TL", "processor time "},
        {{"sleep"}, true, "TL", "stopped after 2.0 s of wall time"},
        {{"memory", "128"}, false, "ML ML ML", " MiB, above the limit of 64.0 MiB"},
        // 16 MiB, twice the usual stack, leaves room for the spawner's pages in the sanitizer build.
        {{"recursion", "16"}, false, "OK OK OK", "ok 72"},
        {{"writer"}, false, "OL OL OL", "more than 1.0 MiB of output"},
        {{"exit-3"}, false, "RE RE RE", "exit status 3"},
        {{"segfault"}, false, "RE RE RE", "killed by signal 11 (Segmentation fault)"},
    };
    for (const Row& row : rows) {
        const auto run = judge(row.one_test ? one : tests, row.mode);
        const auto [verdicts, messages] = verdicts_of(run.out);
        EXPECT_EQ(verdicts, row.verdicts) << row.mode[0] << "\n" << run.out << run.err;
        EXPECT_NE(messages.substr(0, messages.find('\n')).find(row.message), std::string::npos)
            << row.mode[0] << ": " << messages;
        EXPECT_EQ(run.status, row.verdicts == "OK OK OK" ? 0 : 1) << row.mode[0];
    }
}

// A process the solution forks, which would sleep for a minute, is gone when the run is judged.
TEST_F(Judge, NothingOfARunOutlivesIt) {
    const fs::path pid_file = root / "child";
    const auto started = std::chrono::steady_clock::now();
    const auto run = judge(one, {"fork", pid_file});
    EXPECT_EQ(verdicts_of(run.out).first, "OK") << run.out;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    const pid_t child = std::stoi(testing_suite::read_file(pid_file));
    // Killed, and reaped by whichever process inherited it.
    for (int k = 0; k < 100 && kill(child, 0) == 0; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(kill(child, 0), 0) << "process " << child << " is still there";
}

TEST_F(Judge, SummarisesTheVerdicts) {
    const auto run = judge(tests, {"first-answer"});
    const std::regex summary(
        "1 of 3 OK; WA on 002, 003; slowest OK [0-9]+\\.[0-9]{2} s on 001; peak [0-9]+\\.[0-9] MiB on 00[1-3]\n");
    EXPECT_TRUE(std::regex_search(run.out, summary)) << run.out;
    EXPECT_TRUE(run.out.starts_with("001 OK ")) << run.out;
    EXPECT_EQ(run.status, 1);

    // Tests run at once are reported as a serial run reports them.
    std::vector<std::string> args = {"beams", "--tests", tests, "--jobs", "3", "--", JUDGE_FIXTURE, "first-answer"};
    const auto parallel = run_program("suite-judge", "", args);
    EXPECT_EQ(verdicts_of(parallel.out), verdicts_of(run.out));
}

// Without an answer beside a test, or for generated tests, the main solver's
// output is the answer; a broken stored answer is the preparer's fault, FL.
TEST_F(Judge, AnswersComeFromTheMainSolverWhenNoneIsStored) {
    const fs::path bare = root / "bare";
    fs::create_directories(bare);
    fs::copy(tests / "001.txt", bare);
    EXPECT_EQ(verdicts_of(judge(bare, {"right"}).out).first, "OK");

    const auto generated = run_program("suite-judge", "", {"beams", "--runs", "2", "--", JUDGE_FIXTURE, "malformed"});
    EXPECT_TRUE(generated.out.starts_with("001 PE ")) << generated.out;
    EXPECT_EQ(verdicts_of(generated.out).first, "PE PE");
    EXPECT_EQ(generated.status, 1);

    testing_suite::write_file(one / "001.a", "x\n");
    const auto [verdicts, messages] = verdicts_of(judge(one, {"right"}).out);
    EXPECT_EQ(verdicts, "FL");
    EXPECT_EQ(messages, "fail the answer: expected a 64-bit integer, found 'x'\n");
}

TEST_F(Judge, CommandLineMistakes) {
    const std::string usage =
        "usage: suite-judge TASK [--tests DIR | --runs N --seed S --size SIZE] [LIMITS] [--jobs J] -- COMMAND [ARG...]";
    const std::vector<testing_suite::Case> cases = {
        {"no command",
         "",
         "",
         "suite-judge: error: expected -- COMMAND [ARG...] after the options; " + usage + "\n",
         2,
         {"beams", "--tests", tests}},
        {"unknown program",
         "",
         "",
         "suite-judge: error: cannot find the program no-such-solver on PATH; " + usage + "\n",
         2,
         {"beams", "--", "no-such-solver"}},
        {"not executable",
         "",
         "",
         "suite-judge: error: cannot run " + (tests / "001.txt").string() + ": no executable file; " + usage + "\n",
         2,
         {"beams", "--", tests / "001.txt"}},
        {"tests and runs",
         "",
         "",
         "suite-judge: error: --runs has no meaning with --tests; " + usage + "\n",
         2,
         {"beams", "--tests", tests, "--runs", "3", "--", JUDGE_FIXTURE, "right"}},
        {"zero memory",
         "",
         "",
         "suite-judge: error: --memory-limit needs a whole number from 1, not '0'\n",
         2,
         {"beams", "--memory-limit", "0", "--", JUDGE_FIXTURE, "right"}},
        {"no tests in the folder",
         "",
         "",
         "suite-judge: error: no test files in " + (root / "bin").string() + "; " + usage + "\n",
         2,
         {"beams", "--tests", root / "bin", "--", JUDGE_FIXTURE, "right"}},
        {"time limit not a number",
         "",
         "",
         "suite-judge: error: --time-limit needs a number of seconds above 0, not 'x'\n",
         2,
         {"beams", "--time-limit", "x", "--", JUDGE_FIXTURE, "right"}},
    };
    for (const testing_suite::Case& c : cases) testing_suite::expect_case("suite-judge", c);
}

}  // namespace
