// suite-judge on a task of the preparer's own (testing/sum_task.hpp): a
// checker in each convention, right, wrong, slow and crashing solutions,
// answers by a reference solution, and a package folder holding them.
#include <regex>

#include "judge/judge_testing.hpp"
#include "testing/sum_task.hpp"

namespace {

using namespace judge_testing;

// The fixture starts each test with a fresh copy of the sum task under root: three tests with
// answers, two checkers (check.sh and validate.sh) and four solutions (sum.sh, difference.sh,
// slow.sh and crash.sh). Test bodies may delete or replace these files freely, as the next SetUp
// writes them anew.
class OwnTask : public testing_suite::Scratch {
protected:
    void SetUp() override {
        // The base class goes first: root is used by the lines below and belongs to it.
        Scratch::SetUp();
        testing_suite::write_sum_task(root);
        tests = root / "tests";
    }

    // Writing a second body under the same name replaces the first, so a loop can reuse one path.
    fs::path script(const std::string& name, const std::string& body) {
        testing_suite::write_script(root / name, body);
        return root / name;
    }

    testing_suite::Run judge(const std::vector<std::string>& args) {
        // The limit stands before the caller's arguments because those may hold "--", after which
        // everything belongs to the solution's command. It also means that a run made through here
        // reports --time-limit as the source of its limit, even with a problem.yaml at hand.
        std::vector<std::string> all = {"--time-limit", "0.5"};
        all.insert(all.end(), args.begin(), args.end());
        return run_program("suite-judge", "", all);
    }

    // A package of the task: its tests, the validator, the solutions and problem.yaml.
    fs::path package(bool with_validator) {
        fs::path folder = root / "sum";
        fs::create_directories(folder / "data" / "sample");
        fs::create_directories(folder / "data" / "secret");
        // Test 1 is the sample and tests 2 and 3 are secret, which is why the table in APackage
        // heads its columns sample/1, 2 and 3.
        fs::copy(tests / "1.in", folder / "data" / "sample");
        fs::copy(tests / "1.ans", folder / "data" / "sample");
        for (const char* name : {"2.in", "2.ans", "3.in", "3.ans"}) fs::copy(tests / name, folder / "data" / "secret");
        if (with_validator) {
            fs::create_directories(folder / "output_validators" / "sum");
            fs::copy(root / "validate.sh", folder / "output_validators" / "sum");
        }
        // The first entry spells out std::pair so that the list has an element type to deduce; the
        // bare braces after it convert to that type. Each folder name is the verdict expected of
        // the solution copied into it.
        for (const auto& [expectation, solution] : {std::pair{"accepted", "sum.sh"},
                                                    {"wrong_answer", "difference.sh"},
                                                    {"time_limit_exceeded", "slow.sh"},
                                                    {"run_time_error", "crash.sh"}}) {
            fs::create_directories(folder / "submissions" / expectation);
            fs::copy(root / solution, folder / "submissions" / expectation);
        }
        // Written as a plain file, not by write_script, so it is not executable: suite-judge must
        // warn about it and leave it out.
        testing_suite::write_file(folder / "submissions" / "accepted" / "sum.cpp", "int main() {}\n");
        // The comment after 0.5 is part of the trial: the limit has to be read without it.
        testing_suite::write_file(folder / "problem.yaml", "name: sum\nlimits:\n  time_limit: 0.5  # seconds\n");
        return folder;
    }

    fs::path tests;
};

// Every verdict through a checker of testlib's convention, and of the package format's.
TEST_F(OwnTask, EachSolutionGetsItsVerdict) {
    // One solution under one checker convention; verdicts holds a verdict per test, in test order,
    // parted by spaces.
    struct Row {
        std::vector<std::string> checker;
        std::string solution, verdicts, message;  // the first test's message
    };
    const std::string check = (root / "check.sh").string(), validate = (root / "validate.sh").string();
    // The third test has the same answer for sum and difference, so difference.sh is right there
    // and wrong on the first two. slow.sh runs out of time on the second test alone. The rows with
    // 42 repeat sum.sh and difference.sh through the validator and must reach the same verdicts.
    const std::vector<Row> rows = {
        {{"--checker", check}, "sum.sh", "OK OK OK", "ok 3"},
        {{"--checker", check}, "difference.sh", "WA WA OK", "wrong answer expected 3, found -1"},
        {{"--checker", check}, "slow.sh", "OK TL OK", "ok 3"},
        {{"--checker", check}, "crash.sh", "RE RE RE", "exit status 3: 'cannot add'"},
        {{"--checker", validate, "--checker-exit-codes", "42"}, "sum.sh", "OK OK OK", "ok"},
        {{"--checker", validate, "--checker-exit-codes", "42"},
         "difference.sh",
         "WA WA OK",
         "wrong answer expected 3, found -1"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args = row.checker;
        // The solution comes last, behind "--", so that it is taken as the command to judge.
        args.insert(args.end(), {"--tests", tests.string(), "--", (root / row.solution).string()});
        const auto run = judge(args);
        const auto [verdicts, messages] = verdicts_of(run.out);
        EXPECT_EQ(verdicts, row.verdicts) << row.solution << "\n" << run.out << run.err;
        // Messages come one to a line in test order; cutting at the first newline leaves that of
        // test 1.
        EXPECT_EQ(messages.substr(0, messages.find('\n')), row.message) << row.solution;
        EXPECT_NE(run.out.find("; time limit 0.5 s (--time-limit)\n"), std::string::npos) << run.out;
    }
}

// A checker at fault is the preparer's fault: FL, saying how it failed.
TEST_F(OwnTask, ABadCheckerFails) {
    // Each checker body is paired with the message it must lead to: death by a signal, a failure
    // it reports itself with status 3 (its FAIL prefix gives way to "fail"), a status outside the
    // convention, and a run past the checker's own limit.
    const std::vector<std::pair<std::string, std::string>> checkers = {
        {"kill -SEGV $$", "fail the checker was killed by signal 11 (Segmentation fault)"},
        {"echo 'FAIL the answer is broken' >&2\nexit 3", "fail the answer is broken"},
        {"echo 'what now' >&2\nexit 7", "fail the checker exits with status 7: what now"},
        {"sleep 60", "fail the checker runs past its 10 s limit"},
    };
    // With a single input left there is one verdict to compare, and the sleeping checker is waited
    // for once, about 10 s, rather than three times.
    fs::remove(tests / "2.in");
    fs::remove(tests / "3.in");
    for (const auto& [body, message] : checkers) {
        const fs::path checker = script("bad.sh", body);
        const auto run = judge({"--checker", checker, "--tests", tests, "--", root / "sum.sh"});
        EXPECT_EQ(verdicts_of(run.out), std::pair(std::string("FL"), message + "\n")) << body << "\n" << run.out;
        // Even a right solution, sum.sh, cannot make the campaign succeed when its checker fails.
        EXPECT_EQ(run.status, 1);
    }
}

// Answers a test lacks come from a reference solution, run in the sandbox; a
// reference run that is not OK leaves its test without an answer, FL.
TEST_F(OwnTask, AnswersByAReferenceSolution) {
    // Tests 1 and 2 now need the reference, while test 3 keeps its own answer, so both ways of
    // getting an answer meet in one run.
    fs::remove(tests / "1.ans");
    fs::remove(tests / "2.ans");
    const auto made = judge({"--checker", root / "check.sh", "--answers-by", root / "sum.sh", "--tests", tests, "--",
                             root / "difference.sh"});
    EXPECT_EQ(verdicts_of(made.out).first, "WA WA OK") << made.out << made.err;
    // The first run must not have left answers beside the tests, or test 2 would not need slow.sh
    // here. The new reference solves test 1 but times out on test 2, giving OK FL OK for a right
    // solution.
    const auto failed = judge(
        {"--checker", root / "check.sh", "--answers-by", root / "slow.sh", "--tests", tests, "--", root / "sum.sh"});
    const auto [verdicts, messages] = verdicts_of(failed.out);
    EXPECT_EQ(verdicts, "OK FL OK") << failed.out;
    // The leading newline ties the text to a message after the first. The search stops at
    // "processor time " because the measured figure differs from run to run.
    EXPECT_NE(messages.find("\nno jury answer: the reference solution gets TL: processor time "), std::string::npos)
        << messages;
}

// A package: sample tests first, the validator of output_validators/, the
// submissions as the solutions, problem.yaml's time limit; exact tokens
// without a validator.
TEST_F(OwnTask, APackage) {
    const fs::path folder = package(true);
    const fs::path json = root / "r.json";
    const auto run = judge({"--package", folder, "--json", json});
    // Comparing the whole of standard error shows that the warning about sum.cpp is all that was
    // written there.
    EXPECT_EQ(run.err, "suite-judge: warning: " + (folder / "submissions" / "accepted" / "sum.cpp").string() +
                           " is not executable: not judged\n");
    // Times as the table gives them: d.dd.
    EXPECT_TRUE(
        std::regex_search(run.out, std::regex("^solution                     expects sample/1 2        3\n"
                                              "accepted/sum.sh              OK      OK [0-9.]{4}  OK [0-9.]{4}  "
                                              "OK [0-9.]{4}\n"
                                              "wrong_answer/difference.sh   WA      WA [0-9.]{4}  WA [0-9.]{4}  "
                                              "OK [0-9.]{4}\n")))
        << run.out;
    // Both the option and problem.yaml say 0.5, so only the source in brackets tells that the
    // option wins. The count is 4, not 5, because sum.cpp is not judged.
    EXPECT_TRUE(std::regex_search(run.out, std::regex("; time limit 0\\.5 s \\(--time-limit\\)\n4 of 4 solutions as "
                                                      "expected\n$")))
        << run.out;
    // WA, TL and RE still end in status 0 here, since the folders of those solutions expect them.
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(testing_suite::read_file(json).find("\"task\": \"sum\""), std::string::npos);

    // The old folder must go first: fs::copy throws when its target file already exists.
    fs::remove_all(folder);
    const fs::path bare = package(false);
    // Called without judge(), which would add --time-limit and hide the limit of problem.yaml. The
    // report replaces the one of the first run at the same path.
    const auto stated =
        run_program("suite-judge", "", {"--package", bare, "--solutions", bare / "submissions", "--json", json});
    EXPECT_NE(stated.out.find("; time limit 0.5 s (problem.yaml)\n"), std::string::npos) << stated.out;
    EXPECT_NE(testing_suite::read_file(json).find("\"message\": \"wrong answer token 1: expected '3', found '-1'\""),
              std::string::npos)
        << testing_suite::read_file(json);
}

// Each row is a command line with a mistake in it, and expects an error naming the cause, followed
// by the same usage text.
TEST_F(OwnTask, CommandLineMistakes) {
    const std::string usage =
        "usage: suite-judge TASK [TESTS] [LIMITS] [REPORTS] [--jobs J] [--solutions DIR | -- COMMAND [ARG...]]";
    const fs::path empty = root / "empty";
    fs::create_directories(empty);
    // The input is copied without its .ans and moved to lone/1.in, giving a tests folder whose one
    // test has no answer.
    fs::copy(tests / "1.in", root / "lone.in");
    fs::create_directories(root / "lone");
    fs::rename(root / "lone.in", root / "lone" / "1.in");
    const std::string check = (root / "check.sh").string(), sum = (root / "sum.sh").string();
    // In "a task and a package" the folder has no data/ either, yet the expected error is the
    // exclusion: options that clash are reported before the package's contents.
    const std::vector<testing_suite::Case> cases = {
        {"no such checker",
         "",
         "",
         "suite-judge: error: cannot run ./nope.sh (--checker): no executable file; " + usage + "\n",
         2,
         {"--checker", "./nope.sh", "--tests", tests, "--", sum}},
        {"a package without data",
         "",
         "",
         "suite-judge: error: the package " + empty.string() + " has no data/ folder; " + usage + "\n",
         2,
         {"--package", empty, "--", sum}},
        {"a test without an answer",
         "",
         "",
         "suite-judge: error: the test " + (root / "lone" / "1.in").string() +
             " has no answer beside it, and no --answers-by; " + usage + "\n",
         2,
         {"--checker", check, "--tests", root / "lone", "--", sum}},
        {"a task and a checker",
         "",
         "",
         "suite-judge: error: a TASK and --checker exclude each other; " + usage + "\n",
         2,
         {"word", "--checker", check, "--tests", tests, "--", sum}},
        {"a task and a package",
         "",
         "",
         "suite-judge: error: a TASK and --package exclude each other; " + usage + "\n",
         2,
         {"word", "--package", empty, "--", sum}},
        {"nothing to judge",
         "",
         "",
         "suite-judge: error: nothing to judge: give --solutions or a COMMAND; " + usage + "\n",
         2,
         {"--checker", check, "--tests", tests}},
        {"another convention",
         "",
         "",
         "suite-judge: error: --checker-exit-codes is 0 (testlib's) or 42 (the package format's), not '1'; " + usage +
             "\n",
         2,
         {"--checker", check, "--checker-exit-codes", "1", "--tests", tests, "--", sum}},
    };
    for (const testing_suite::Case& c : cases) testing_suite::expect_case("suite-judge", c);
}

}  // namespace
