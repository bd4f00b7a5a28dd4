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
#include <tuple>

#include "testing/run_program.hpp"
#include "testing/scratch.hpp"
#include "tools/kits.hpp"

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
        "usage: suite-judge TASK [TESTS] [LIMITS] [REPORTS] [--jobs J] [--solutions DIR | -- COMMAND [ARG...]]";
    const fs::path unknown = root / "unknown", empty = root / "empty";
    fs::create_directories(unknown / "slow");
    fs::create_directories(empty / "accepted");
    const std::vector<testing_suite::Case> cases = {
        {"nothing after --",
         "",
         "",
         "suite-judge: error: expected a COMMAND after --; " + usage + "\n",
         2,
         {"beams", "--tests", tests, "--"}},
        {"solutions and a command",
         "",
         "",
         "suite-judge: error: --solutions and a COMMAND exclude each other; " + usage + "\n",
         2,
         {"beams", "--solutions", empty, "--", JUDGE_FIXTURE, "right"}},
        {"a folder that names no expectation",
         "",
         "",
         "suite-judge: error: the folder " + (unknown / "slow").string() +
             " names no expectation (accepted, wrong_answer, time_limit_exceeded, run_time_error, "
             "memory_limit_exceeded); " +
             usage + "\n",
         2,
         {"beams", "--solutions", unknown}},
        {"no solutions",
         "",
         "",
         "suite-judge: error: no executable solutions in " + empty.string() + "; " + usage + "\n",
         2,
         {"beams", "--solutions", empty}},
        {"a report that cannot be written",
         "",
         "",
         "suite-judge: error: cannot write " + (root / "none" / "r.json").string() + " (--json); " + usage + "\n",
         2,
         {"beams", "--json", root / "none" / "r.json", "--", JUDGE_FIXTURE, "right"}},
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

// A folder of solutions laid out by expectation, each a script that runs the fixture.
class Solutions : public Judge {
protected:
    void SetUp() override {
        Judge::SetUp();
        solutions = root / "solutions";
    }

    void add(const std::string& name, const std::string& mode) {
        fs::create_directories((solutions / name).parent_path());
        testing_suite::write_file(solutions / name, "#!/bin/sh\nexec " JUDGE_FIXTURE " " + mode + "\n");
        fs::permissions(solutions / name, fs::perms::owner_all);
    }

    testing_suite::Run judge_solutions(const fs::path& folder, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {"beams", "--tests", folder, "--solutions", solutions};
        args.insert(args.end(), limits.begin(), limits.end());
        args.insert(args.end(), more.begin(), more.end());
        return run_program("suite-judge", "", args);
    }

    fs::path solutions;
};

// "name  expects  V d.dd V d.dd V d.dd" for a row of the table.
std::string row(const std::string& name, const std::string& expects, const std::string& verdicts) {
    std::string pattern = "\n" + name + " +" + expects + " +";
    std::istringstream words(verdicts);
    std::string verdict;
    for (bool first = true; words >> verdict; first = false)
        pattern += (first ? "" : " ") + verdict + " [0-9]\\.[0-9]{2}";
    return pattern + "\n";
}

TEST_F(Solutions, EachIsJudgedAgainstItsFolder) {
    add("accepted/right", "right");
    add("wrong_answer/by-one", "wrong-by-one");
    add("wrong_answer/markup", "markup");
    add("time_limit_exceeded/slow", "first-answer");
    add("run_time_error/crash\xFF", "segfault");
    add("memory_limit_exceeded/hungry", "memory 128");
    testing_suite::write_file(solutions / "accepted" / "notes.txt", "not a solution\n");
    const fs::path json = root / "r.json", junit = root / "r.xml", html = root / "r.html";
    const auto run = judge_solutions(tests, {"--json", json, "--junit", junit, "--html", html});
    EXPECT_EQ(run.err, "suite-judge: warning: " + (solutions / "accepted" / "notes.txt").string() +
                           " is not executable: not judged\n");
    EXPECT_TRUE(run.out.starts_with("solution                      expects 001     002     003\n")) << run.out;
    for (const auto& [name, expects, verdicts] : {std::tuple{"accepted/right", "OK", "OK OK OK"},
                                                  {"wrong_answer/by-one", "WA", "WA WA WA"},
                                                  {"wrong_answer/markup", "WA", "PE PE PE"},
                                                  {"time_limit_exceeded/slow", "TL", "OK WA WA"},
                                                  {"run_time_error/crash\xFF", "RE", "RE RE RE"},
                                                  {"memory_limit_exceeded/hungry", "ML", "ML ML ML"}})
        EXPECT_TRUE(std::regex_search(run.out, std::regex(row(name, expects, verdicts)))) << name << "\n" << run.out;
    const std::regex ending(
        "\ntime_limit_exceeded/slow is not as expected: WA on 002, 003\n"
        "time limit: the slowest accepted run takes [0-9]\\.[0-9]{2} s \\(accepted/right on 00[1-3]\\); twice that, "
        "rounded up to whole seconds, suggests 1 s; time_limit_exceeded/slow runs [0-9]\\.[0-9]{2} s at most, not "
        "past 1\\.5 s\n5 of 6 solutions as expected\n$");
    EXPECT_TRUE(std::regex_search(run.out, ending)) << run.out;
    EXPECT_EQ(run.status, 1);

    const auto reports = run_program(
        "/usr/bin/env", "", {"python3", CHECK_REPORTS, json.string(), junit.string(), html.string(), "6", "3"});
    EXPECT_EQ(reports.out + reports.err, "");
    EXPECT_EQ(reports.status, 0);
    // The markup a solution wrote stays text, and a name's stray byte becomes a replacement character.
    const std::string page = testing_suite::read_file(html);
    EXPECT_NE(page.find("found &#39;&lt;b&gt;\\xFF&amp;&quot;&#39;&lt;/b&gt;&#39;"), std::string::npos);
    EXPECT_NE(page.find(">run_time_error/crash\xEF\xBF\xBD<"), std::string::npos);
}

// The time limit advice: a solution stopped at the limit cannot show that it runs past one and a half times the
// suggestion.
TEST_F(Solutions, EverySolutionAsExpected) {
    add("accepted/right", "right");
    add("time_limit_exceeded/busy", "busy");
    const auto run = judge_solutions(one);
    const std::regex ending(
        "; time_limit_exceeded/busy was stopped at the 0\\.5 s limit, so whether it runs past 1\\.5 s is not known "
        "\\(judge with --time-limit 1\\.5\\)\n2 of 2 solutions as expected\n$");
    EXPECT_TRUE(std::regex_search(run.out, ending)) << run.out;
    EXPECT_EQ(run.status, 0);
}

// A broken answer fails the checker whichever solution runs: the preparer's fault, reported once per test.
TEST_F(Solutions, ACheckerFailureIsReportedOnce) {
    add("accepted/right", "right");
    add("wrong_answer/by-one", "wrong-by-one");
    testing_suite::write_file(one / "001.a", "x\n");
    const auto run = judge_solutions(one);
    EXPECT_NE(run.out.find("\nFL on 001, the test or its answer is at fault: fail the answer: expected a 64-bit "
                           "integer, found 'x'\naccepted/right is not as expected: FL on 001\nwrong_answer/by-one is "
                           "not as expected: FL on 001\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.status, 1);
}

// The page as a browser renders it holds every verdict cell.
TEST_F(Solutions, TheHtmlReportRendersInABrowser) {
    const char* browsers[] = {"/usr/bin/chromium", "/usr/bin/chromium-browser"};
    const auto browser =
        std::find_if(std::begin(browsers), std::end(browsers), [](const char* path) { return fs::exists(path); });
    if (browser == std::end(browsers))
        GTEST_SKIP() << "no Chromium here (scripts/setup.sh installs it): the page is not rendered";
    add("accepted/right", "right");
    add("wrong_answer/markup", "markup");
    const fs::path html = root / "r.html", dom = root / "dom.html";
    judge_solutions(tests, {"--html", html});
    const auto rendered = run_program(
        *browser, "", {"--headless", "--no-sandbox", "--disable-gpu", "--dump-dom", "file://" + html.string()});
    ASSERT_EQ(rendered.status, 0) << rendered.err;
    testing_suite::write_file(dom, rendered.out);
    const auto cells =
        run_program("/usr/bin/env", "", {"python3", CHECK_REPORTS, "--rendered", dom.string(), "2", "3"});
    EXPECT_EQ(cells.out + cells.err, "");
    EXPECT_EQ(cells.status, 0);
}

// Every solver of every task meets what its kit expects of it on generated medium tests.
TEST(OwnSolvers, AreAsExpectedOnMediumTests) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address-space guard leaves no room for the sanitizer's shadow memory";
#endif
    for (const suite::Kit* kit : suite::kits()) {
        const auto run =
            run_program("suite-judge", "", {std::string(kit->task), "--runs", "10", "--size", "medium", "--jobs", "2"});
        const std::string all = std::to_string(kit->solvers.size());
        EXPECT_TRUE(run.out.ends_with("\n" + all + " of " + all + " solutions as expected\n")) << run.out;
        EXPECT_EQ(run.status, 0) << kit->task;
    }
}

}  // namespace
