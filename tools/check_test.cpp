// The checkers against the solvers, and suite-check end to end. Every
// solver's output on each kit's generated tests is judged against the main
// solver's: ok where it is the same, and where a task lets solvers differ
// (the waveform roundings, the tile screen) a wrong answer that names the
// first value where they part.
#include <filesystem>

#include "kit/checker.hpp"
#include "testing/scratch.hpp"
#include "testing/generated_tests.hpp"
#include "tools/kits.hpp"

namespace {

using suite::CheckVerdict;
using testing_suite::run_program;

// "expected A, found B" at the first value where two outputs part, and its number.
std::pair<int, std::string> first_difference(const std::string& output, const std::string& answer) {
    suite::Tokens found(output), expected(answer);
    for (int line = 1;; ++line) {
        // The values are compared before the end is tested, so an output that stops early counts
        // as a difference: the answer "1 2" against "1" gives number 2 and "expected 2, found "
        // with nothing after it. Number 0 comes back only when both end together with no value
        // different.
        const auto a = expected.next(), b = found.next();
        if (a != b) return {line, "expected " + std::string(a.value_or("")) + ", found " + std::string(b.value_or(""))};
        if (!a) return {0, ""};
    }
}

// Judges every solver's output on one input against the main solver's; how many differ from it.
int judge_solvers(const suite::Kit& kit, const std::string& input, const std::vector<std::string>& excluded) {
    // Puts the start of the input into each failure message below, cut at 300 characters so that a
    // large test does not flood the log.
    SCOPED_TRACE(testing_suite::escaped(input.substr(0, 300)));
    const auto main = run_program(kit.main_solver, input);
    EXPECT_EQ(main.status, 0) << main.err;
    int differing = 0;
    for (const std::string& solver : kit.solvers) {
        if (std::find(excluded.begin(), excluded.end(), solver) != excluded.end()) continue;
        // The main solver's run is reused, not repeated. Its output then equals itself, so the
        // checker must also accept the main solver's own answer.
        const auto run = solver == kit.main_solver ? main : run_program(solver, input);
        EXPECT_EQ(run.status, 0) << solver << ": " << run.err;
        const suite::Check check = kit.check(input, run.out, main.out);
        if (run.out == main.out) {
            EXPECT_EQ(check.verdict, CheckVerdict::ok) << solver << ": " << suite::check_line(check);
            continue;
        }
        // An expectation, not an assertion: a solver that may not differ fails the test here, but
        // its output is still counted and judged, and the solvers after it still run.
        EXPECT_NE(std::find(kit.may_differ.begin(), kit.may_differ.end(), solver), kit.may_differ.end())
            << solver << " differs from " << kit.main_solver;
        ++differing;
        const auto [line, difference] = first_difference(run.out, main.out);
        EXPECT_EQ(check.verdict, CheckVerdict::wrong_answer) << solver;
        // The number is that of the value, counted from 1. A checker may leave it out only for the
        // first value, as the beams checker does with "expected 17, found 18".
        EXPECT_TRUE(check.message == "line " + std::to_string(line) + ": " + difference ||
                    (line == 1 && check.message == difference))
            << solver << ": " << check.message << " instead of line " << line << ": " << difference;
    }
    return differing;
}

// The parameter is a pointer to a kit, so each test below runs once for each task.
class CrossCheck : public ::testing::TestWithParam<const suite::Kit*> {};

TEST_P(CrossCheck, EverySolverAgainstTheMainSolver) {
    const suite::Kit& kit = *GetParam();
    // Summed over both sizes and all their tests: one differing output anywhere is enough for the
    // expectation at the end, so a size on which the solvers agree does no harm.
    int differing = 0;
    for (const auto& [size, count] : {std::pair{suite::Size::small, 100}, {suite::Size::medium, 20}})
        for (const suite::Test& test : testing_suite::tests_of(kit, size, 23, testing_suite::share_of_inputs(count)))
            differing += judge_solvers(kit, testing_suite::input_of(test), test.excluded);
    // A task whose solvers may differ shows it on these tests, so the wrong answers above are judged.
    if (!kit.may_differ.empty()) {
        EXPECT_GT(differing, 0);
    }
}

// The README's worked examples, where the solvers that may differ do so too.
TEST_P(CrossCheck, EverySolverOnTheReadmeExamples) {
    // No solver is excluded here, and the count of differing ones is dropped, since an example on
    // which they all agree is no failure.
    for (const std::string& example : GetParam()->examples) judge_solvers(*GetParam(), example, {});
}

// Names each instance after its task, so that a failure says which kit it concerns. GoogleTest
// needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Kits, CrossCheck, ::testing::ValuesIn(suite::kits()),
                         [](const auto& info) { return std::string(info.param->task); });

class SuiteCheck : public testing_suite::Scratch {
protected:
    // Writes a file under the test's scratch folder and returns its path as a string, ready to be
    // an operand.
    std::string file(const std::string& name, const std::string& text) {
        testing_suite::write_file(root / name, text);
        return (root / name).string();
    }
};

TEST_F(SuiteCheck, PrintsTheVerdictAndExitsWithItsStatus) {
    // The right output has no final newline while the answer has one, so the first case also shows
    // that the missing newline does not matter.
    const std::string input = file("input.txt", "1 2\n2 3\n1 2\n"), answer = file("answer.txt", "17\n");
    const std::string right = file("right.txt", "17"), wrong = file("wrong.txt", "18\n");
    // As a number 017 would equal 17, yet it has to be a presentation error and not ok. The broken
    // file stands in the answer's place, where a bad value is a fail, because the solver's output
    // is not to blame.
    const std::string zero = file("zero.txt", "017\n"), broken = file("broken.txt", "x\n");
    const std::string missing = (root / "missing.txt").string();
    const std::string usage = "usage: suite-check TASK INPUT OUTPUT ANSWER [RESULT]";
    // The statuses are 0 for ok, 1 for a wrong answer, 2 for a presentation error and 3 for a
    // fail. Mistakes on the command line exit with 3 as well, so a bad call is not taken for a
    // verdict on the output. The last case shows that --exit-codes leaves a fail at 3 too.
    const std::vector<testing_suite::Case> cases = {
        {"ok", "", "", "ok 17\n", 0, {"beams", input, right, answer}},
        {"wrong answer", "", "", "wrong answer expected 17, found 18\n", 1, {"beams", input, wrong, answer}},
        {"presentation error",
         "",
         "",
         "presentation error expected a 64-bit integer, found '017'\n",
         2,
         {"beams", input, zero, answer}},
        {"fail", "", "", "fail the answer: expected a 64-bit integer, found 'x'\n", 3, {"beams", input, right, broken}},
        {"unreadable output",
         "",
         "",
         "fail cannot read " + missing + ": No such file or directory\n",
         3,
         {"beams", input, missing, answer}},
        {"a folder as the answer",
         "",
         "",
         "fail cannot read " + root.string() + ": Is a directory\n",
         3,
         {"beams", input, right, root.string()}},
        {"no operands", "", "", "suite-check: error: " + usage + "\n", 3, {}},
        {"unknown task",
         "",
         "",
         "suite-check: error: unknown task 'dice'; the tasks are " + suite::task_list() + "\n",
         3,
         {"dice", input, right, answer}},
        {"two files",
         "",
         "",
         "suite-check: error: expected INPUT OUTPUT ANSWER [RESULT]; " + usage + "\n",
         3,
         {"beams", input, right}},
        {"five files",
         "",
         "",
         "suite-check: error: expected INPUT OUTPUT ANSWER [RESULT]; " + usage + "\n",
         3,
         {"beams", input, right, answer, "r", "s"}},
        {"unknown option",
         "",
         "",
         "suite-check: error: unknown option '--strict'; " + usage + "\n",
         3,
         {"beams", "--strict", input, right, answer}},
        {"exit codes not a number",
         "",
         "",
         "suite-check: error: --exit-codes needs a whole number from 0, not 'x'\n",
         3,
         {"beams", "--exit-codes", "x", input, answer, root.string()}},
        {"exit codes with four files",
         "",
         "",
         "suite-check: error: --exit-codes takes INPUT ANSWER FEEDBACK_DIR; " + usage + "\n",
         3,
         {"beams", "--exit-codes", "42", input, right, answer, root.string()}},
        {"exit codes, fail",
         "17\n",
         "",
         "fail the answer: expected a 64-bit integer, found 'x'\n",
         3,
         {"beams", "--exit-codes=42", input, broken, root.string()}},
    };
    for (const testing_suite::Case& c : cases) testing_suite::expect_case("suite-check", c);
}

TEST_F(SuiteCheck, WritesTheResultFile) {
    const std::string input = file("input.txt", "4 bees\n"), answer = file("answer.txt", "es\n");
    const std::string output = file("output.txt", "s\n"), result = (root / "result.txt").string();
    // With a fourth file the verdict line goes both to standard error and into that file, and the
    // status stays the verdict's own.
    const auto run = run_program("suite-check", "", {"word", input, output, answer, result});
    EXPECT_EQ(run.err, "wrong answer expected 'es', found 's'\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(testing_suite::read_file(result), "wrong answer expected 'es', found 's'\n");

    // The scratch folder itself is given as the result file, so the write must fail. The verdict
    // is ok and still printed, but the status is 3, not 0: a caller that relies on the file must
    // not see success.
    const auto unwritable = run_program("suite-check", "", {"word", input, answer, answer, root.string()});
    EXPECT_EQ(unwritable.err, "ok 'es'\nsuite-check: error: cannot write " + root.string() + "\n");
    EXPECT_EQ(unwritable.status, 3);
}

TEST_F(SuiteCheck, ExitCodesFormReadsTheOutputAndWritesTheJudgeMessage) {
    const std::string input = file("input.txt", "2 3\n2a..1b\n1b....\n"), answer = file("answer.txt", "YES\n");
    const std::string feedback = root.string(), message = (root / "judgemessage.txt").string();
    // The output comes on standard input here. Lower case and a carriage return are accepted for
    // YES, and the message gives the answer's form, YES, not what was written.
    const auto accepted =
        run_program("suite-check", "yes\r\n", {"tiles", "--exit-codes", "42", input, answer, feedback});
    EXPECT_EQ(accepted.err, "ok YES\n");
    EXPECT_EQ(accepted.status, 42);
    EXPECT_EQ(testing_suite::read_file(message), "ok YES\n");
    // Both kinds of rejection exit with 43, so only the message tells them apart. All three runs
    // share one feedback folder, and the exact comparison of the file shows that each run replaces
    // the message and does not append to it.
    for (const auto& [output, line] :
         {std::pair<std::string, std::string>{"NO\n", "wrong answer expected YES, found NO"},
          {"Y\n", "presentation error expected YES or NO, found 'Y'"}}) {
        const auto rejected =
            run_program("suite-check", output, {"tiles", "--exit-codes", "42", input, answer, feedback});
        EXPECT_EQ(rejected.err, line + "\n");
        EXPECT_EQ(rejected.status, 43);
        EXPECT_EQ(testing_suite::read_file(message), line + "\n");
    }
}

TEST_F(SuiteCheck, JudgesATilePicture) {
    const std::string input = file("input.txt", "1 2\n1a1b\n");
    // A board of one row and two columns is drawn as three lines of six characters. The "--"
    // between the tiles is one bridge and "##" is two, one more than a tile numbered 1 may have.
    const std::string linked = file("linked.txt", "      \n 1--1 \n      \n");
    const std::string doubled = file("doubled.txt", "      \n 1##1 \n      \n");
    const std::string usage = "usage: suite-check TASK INPUT OUTPUT ANSWER [RESULT]";
    // A picture is judged from the input alone, so no answer file is given, and the option may
    // stand before or after the operands. The third operand would be the result file, which makes
    // the fourth one too many.
    const std::vector<testing_suite::Case> cases = {
        {"ok", "", "", "ok 1 bridge\n", 0, {"tiles", "--picture", input, linked}},
        {"wrong answer",
         "",
         "",
         "wrong answer row 1, column 1: the tile numbered 1 has 2 bridges\n",
         1,
         {"tiles", input, doubled, "--picture"}},
        {"another task",
         "",
         "",
         "suite-check: error: the beams task's solvers draw no pictures; " + usage + "\n",
         3,
         {"beams", "--picture", input, linked}},
        {"an answer too many",
         "",
         "",
         "suite-check: error: --picture takes INPUT PICTURE [RESULT]; " + usage + "\n",
         3,
         {"tiles", "--picture", input, linked, linked, linked}},
    };
    for (const testing_suite::Case& c : cases) testing_suite::expect_case("suite-check", c);
}

}  // namespace
