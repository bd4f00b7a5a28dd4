// Every suite- tool's command line, read one way: one table of mistakes and
// unreadable files with the exact line and status, and the GNU forms that
// must work (options before the task, --opt=value, -- before operands).

#include <filesystem>
#include <thread>

#include "testing/run_program.hpp"
#include "tools/kits.hpp"
#include "testing/scratch.hpp"

namespace {

namespace fs = std::filesystem;
using testing_suite::Case;
using testing_suite::error_line;
using testing_suite::run_program;
using testing_suite::Scratch;

// One row of the table: the program to run and what is expected of it. In a Case the third field
// is the expected output and the fourth the expected error text, followed by the status and the
// arguments.
struct Mistake {
    std::string tool;
    Case run;
};

// GoogleTest finds this function by argument-dependent lookup and shows a row as its tool and case
// name rather than as raw bytes.
void PrintTo(const Mistake& m, std::ostream* os) { *os << m.tool << " " << m.run.name; }

// Fills in what the rows have in common: nothing on standard output, the message as error_line
// words it for the tool, and status 2.
Mistake mistake(const std::string& tool, const std::string& name, const std::vector<std::string>& args,
                const std::string& what) {
    return {tool, Case{name, "", "", error_line(tool, what), 2, args}};
}

// Rows such as the unknown options end in the whole usage text, so a change to a tool's usage must
// be made here too.
const std::string stress_usage =
    "usage: suite-stress TASK [--runs N] [--seed S] [--size small|medium|large] [--jobs J] [--keep DIR] [--bin DIR]";
const std::string gen_usage =
    "usage: suite-gen TASK [--seed S] [--size small|medium|large] [--run I] [--canonical] [--bin DIR]";

class ToolMistakes : public ::testing::TestWithParam<Mistake> {};
// Each row is a test of its own, so a wrong message in one does not hide the rows after it.
TEST_P(ToolMistakes, AreOneLineAndStatus2) { testing_suite::expect_case(GetParam().tool, GetParam().run); }

// The last argument names each test: substr(6) drops the six characters of "suite-", so suite-gen
// with zero_run becomes gen_zero_run. GoogleTest wants these names unique and made of letters,
// digits and underscores, so a row's name must be unique within its tool; zero_runs may stand
// under both suite-stress and suite-bench. Some rows look alike but differ: "--runs" has no value
// at all, while "--runs=" has an empty one, and 99999999999999999999 is a whole number but too
// large for 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolMistakes,
    ::testing::ValuesIn(std::vector<Mistake>{
        mistake("suite-stress", "no_task", {}, stress_usage),
        mistake("suite-stress", "unknown_task", {"chess"}, "unknown task 'chess'; the tasks are " + suite::task_list()),
        mistake("suite-stress", "unknown_option", {"tiles", "--fast", "1"}, "unknown option '--fast'; " + stress_usage),
        mistake("suite-stress", "unknown_option_first", {"--fast", "tiles"},
                "unknown option '--fast'; " + stress_usage),
        mistake("suite-stress", "operand", {"tiles", "tests"}, "unexpected argument 'tests'; " + stress_usage),
        mistake("suite-stress", "missing_value", {"tiles", "--runs"}, "--runs needs a value"),
        mistake("suite-stress", "runs_not_a_number", {"tiles", "--runs", "abc"},
                "--runs needs a whole number from 1, not 'abc'"),
        mistake("suite-stress", "runs_empty_after_equals", {"tiles", "--runs="},
                "--runs needs a whole number from 1, not ''"),
        mistake("suite-stress", "zero_runs", {"tiles", "--runs", "0"}, "--runs needs a whole number from 1, not '0'"),
        mistake("suite-stress", "runs_beyond_range", {"tape", "--runs", "99999999999999999999"},
                "--runs needs a whole number from 1, not '99999999999999999999'"),
        mistake("suite-stress", "negative_seed", {"beams", "--seed", "-1"},
                "--seed needs a whole number from 0, not '-1'"),
        mistake("suite-stress", "zero_jobs", {"beams", "--jobs", "0"}, "--jobs needs a whole number from 1, not '0'"),
        mistake("suite-stress", "flag_with_value", {"beams", "--solvers=yes"}, "--solvers takes no value"),
        mistake("suite-stress", "unknown_size", {"tone", "--size", "huge"},
                "--size is small, medium or large, not 'huge'"),
        mistake("suite-stress", "empty_keep", {"tone", "--keep", ""}, "--keep needs a folder"),
        mistake("suite-stress", "keep_not_a_folder", {"beams", "--keep", "/dev/null"},
                "cannot use /dev/null as the --keep folder: Not a directory"),
        mistake("suite-stress", "missing_solvers", {"tiles", "--bin", "/nonexistent"},
                "no program tiles-layered in /nonexistent"),
        mistake("suite-stress", "inputs_missing", {"word", "--inputs", "/nonexistent"},
                "cannot read the folder /nonexistent: No such file or directory"),
        mistake("suite-stress", "inputs_with_seed", {"word", "--inputs", "/tmp", "--seed", "3"},
                "--seed has no meaning with --inputs"),
        mistake("suite-gen", "count_without_out", {"word", "--count", "3"}, "--count needs --out DIR"),
        mistake("suite-gen", "force_without_out", {"word", "--force"}, "--force needs --out DIR"),
        mistake("suite-gen", "answers_without_out", {"word", "--answers"}, "--answers needs --out DIR"),
        mistake("suite-gen", "zero_run", {"word", "--run", "0"}, "--run needs a whole number from 1, not '0'"),
        mistake("suite-gen", "zero_count", {"word", "--count", "0", "--out", "x"},
                "--count needs a whole number from 1, not '0'"),
        mistake("suite-gen", "out_not_a_folder", {"word", "--out", "/dev/null"},
                "cannot use /dev/null as the --out folder: Not a directory"),
        mistake("suite-gen", "unknown_option", {"word", "--runs", "3"}, "unknown option '--runs'; " + gen_usage),
        mistake("suite-gen", "writer_missing", {"tiles", "--bin", "/nonexistent"},
                "no program tiles-maker in /nonexistent"),
        mistake("suite-validate", "no_task", {}, "usage: suite-validate TASK [--strict] [FILE...]"),
        mistake("suite-validate", "unknown_option_before_task", {"--strictly", "word"},
                "unknown option '--strictly'; usage: suite-validate TASK [--strict] [FILE...]"),
        mistake("suite-bench", "runs_not_a_number", {"--runs", "abc"}, "--runs needs a whole number from 1, not 'abc'"),
        mistake("suite-bench", "zero_runs", {"--runs", "0"}, "--runs needs a whole number from 1, not '0'"),
        mistake("suite-bench", "negative_runs", {"--runs", "-5"}, "--runs needs a whole number from 1, not '-5'"),
        mistake("suite-bench", "budget_not_a_number", {"--budget", "x"},
                "--budget needs a number of seconds above 0, not 'x'"),
        mistake("suite-bench", "zero_budget", {"--budget", "0"}, "--budget needs a number of seconds above 0, not '0'"),
        mistake("suite-bench", "negative_budget", {"--budget=-1"},
                "--budget needs a number of seconds above 0, not '-1'"),
        mistake("suite-bench", "filter_matching_nothing", {"word", "extra"}, "no program or input matches 'extra'"),
        mistake("suite-bench", "bin_without_programs", {"--bin", "/nonexistent", "word"},
                "no program word-tail in /nonexistent"),
        mistake("suite-bench", "out_in_missing_folder", {"--out", "/nonexistent/results.md", "word"},
                "cannot write /nonexistent/results.md: No such file or directory"),
        mistake("suite-bench", "scaling_an_unknown_task", {"--scaling", "word", "chess"},
                "no task is named 'chess' (" + suite::task_list() + ")"),
        mistake("suite-bench", "scaling_without_programs", {"--scaling", "--bin", "/nonexistent", "word"},
                "no program word-tail in /nonexistent"),
    }),
    [](const auto& info) { return info.param.tool.substr(6) + "_" + info.param.run.name; });

// Files that cannot be read are reported with the system's reason and
// counted; the files after them are still judged.
TEST_F(Scratch, UnreadableFilesAreReportedAndTheRestJudged) {
    testing_suite::write_file(root / "good.txt", "1 2\n2 3\n1 2\n");
    // This file can be read but breaks a rule of the task, so its verdict belongs on standard
    // output, while the unreadable ones go to standard error. The position 1:3 is the third
    // character of the first line, the 2.
    testing_suite::write_file(root / "bad.txt", "9 2\n");
    // A folder can be opened for reading but not read, which gives "Is a directory"; missing.txt
    // is never created, which gives the other reason.
    fs::create_directories(root / "folder");
    const std::string good = (root / "good.txt").string(), bad = (root / "bad.txt").string(),
                      folder = (root / "folder").string(), missing = (root / "missing.txt").string();
    // The bad file comes last, after both unreadable ones, so its verdict shows that the tool went
    // on. The error lines follow the order of the arguments.
    testing_suite::expect_case(
        "suite-validate",
        {"folder_and_missing_file",
         "",
         good + ": ok\n" + bad +
             ":1:3: a grid of 9 rows and 2 columns fits neither 5 rows and 4 columns nor 4 rows and 5 columns\n",
         error_line("suite-validate", "cannot read " + folder + ": Is a directory") +
             error_line("suite-validate", "cannot read " + missing + ": No such file or directory"),
         2,
         {"beams", good, folder, missing, bad}});
    // A shell is needed to make a folder the standard input. With no file named, the tool reads
    // that input and calls it "-" in its message.
    const auto from_folder =
        run_program("/bin/sh", "", {"-c", testing_suite::program_path("suite-validate") + " tiles < /tmp"});
    EXPECT_EQ(from_folder.out, "");
    EXPECT_EQ(from_folder.err, error_line("suite-validate", "cannot read -: Is a directory"));
    EXPECT_EQ(from_folder.status, 2);
}

TEST_F(Scratch, OptionsStandAnywhere) {
    testing_suite::write_file(root / "-odd.txt", "4 bees\n");
    const std::string odd = (root / "-odd.txt").string();
    // The option stands before the task here, and the task must still be found as the first
    // operand.
    testing_suite::expect_case("suite-validate",
                               {"strict_first", "", odd + ": ok\n", "", 0, {"--strict", "word", odd}});
    // After the double dash "--strict" is a file name. The complaint that no such file exists
    // shows that it was not taken as an option, so the working folder must not hold a file of that
    // name.
    testing_suite::expect_case("suite-validate",
                               {"after_double_dash",
                                "",
                                "",
                                error_line("suite-validate", "cannot read --strict: No such file or directory"),
                                2,
                                {"word", "--", "--strict"}});
    // Both command lines ask for run 3 of seed 9, with the option forms and the order swapped. The
    // same seed and run must give the same test, so the outputs can be compared directly.
    EXPECT_EQ(run_program("suite-gen", "", {"--run=3", "word", "--seed", "9"}).out,
              run_program("suite-gen", "", {"word", "--seed=9", "--run", "3"}).out);
}

// More jobs than processors are taken, with one warning before the runs.
TEST(ToolJobs, AboveTheProcessorsWarn) {
    // hardware_concurrency may return 0 when the number is unknown; it then counts as 1 and the
    // test asks for 2 jobs. With 8 processors it asks for 9, the smallest number that must warn.
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::string jobs = std::to_string(processors + 1);
    const auto run = run_program("suite-stress", "", {"word", "--runs", "3", "--jobs", jobs});
    // Only the start is compared, which pins the warning ahead of whatever else goes to standard
    // error.
    EXPECT_TRUE(run.err.starts_with("suite-stress: warning: --jobs " + jobs + " is more than the " +
                                    std::to_string(processors) +
                                    " processors: runs share processors, so their times are not comparable\n"))
        << run.err;
    // The median is a measured time and differs from run to run, so the comparison stops just
    // before it.
    EXPECT_TRUE(run.out.starts_with("word-tail: 3 runs, median ")) << run.out;
    EXPECT_EQ(run.status, 0);
}

// A set of tests is written whole or not at all, and never over another set
// unless asked; the answers of replaced tests go with them.
TEST_F(Scratch, GenKeepsSetsWhole) {
    const fs::path out = root / "tests";
    // The steps below build on this set, so the test ends here if it cannot be written. Two tests
    // with answers give 001 and 002, each as a .txt and a .a file.
    ASSERT_EQ(run_program("suite-gen", "", {"word", "--count", "2", "--out", out.string(), "--answers"}).status, 0);
    ASSERT_TRUE(fs::exists(out / "002.a"));
    // Kept to show later that the refused call left the old test as it was.
    const std::string first = testing_suite::read_file(out / "001.txt");
    // The message names one file of the folder. The order of a directory listing is not specified,
    // so the test takes the first entry it meets itself instead of writing a name down; the folder
    // must not be empty for that.
    testing_suite::expect_case("suite-gen",
                               {"over_a_set",
                                "",
                                "",
                                error_line("suite-gen", out.string() + " already holds tests (" +
                                                            fs::directory_iterator(out)->path().filename().string() +
                                                            "); give --force to replace them"),
                                2,
                                {"tiles", "--count", "3", "--out", out.string()}});
    EXPECT_EQ(testing_suite::read_file(out / "001.txt"), first);
    // The new set has three tests and is written without --answers. The old .a files would belong
    // to tests that are gone, so both must vanish along with them.
    EXPECT_EQ(
        run_program("suite-gen", "", {"word", "--seed", "4", "--count", "3", "--out", out.string(), "--force"}).status,
        0);
    EXPECT_TRUE(fs::exists(out / "003.txt"));
    EXPECT_FALSE(fs::exists(out / "001.a"));
    EXPECT_FALSE(fs::exists(out / "002.a"));

    // A writer that fails on the third test leaves nothing of the set behind.
    link_real("tiles-maker");
    // Removing the entry frees the name for the script; if the entry is a link, fs::remove takes
    // away the link and not its target.
    fs::remove(bin / "tiles-maker");
    // Each call is a new process, so the count is kept in a file, starting from 0 when there is
    // none. Calls one and two hand over to the real program with the same arguments; the third
    // makes n 3, fails the comparison and exits with status 3.
    script("tiles-maker", "n=$(cat " + (root / "count").string() + " 2>/dev/null || echo 0); n=$((n+1)); echo $n > " +
                              (root / "count").string() + "; [ $n -lt 3 ] && exec " +
                              testing_suite::program_path("tiles-maker") + " \"$@\"; exit 3");
    const fs::path fresh = root / "fresh";
    // Twelve tests are asked for, so the failure falls in the middle of the set, with two tests
    // already made.
    const auto run = run_program(
        "suite-gen", "", {"tiles", "--seed", "2", "--count", "12", "--out", fresh.string(), "--bin", bin.string()});
    // A program that fails while the tool works gives status 1, unlike the 2 of a mistaken command
    // line.
    EXPECT_EQ(run.status, 1) << run.err;
    // is_empty throws when the path does not exist, so this also expects the folder itself to be
    // there.
    EXPECT_TRUE(fs::is_empty(fresh));
}

// A main solver that fails, or whose output is not an answer by the checker,
// stops the writing with the run named, and leaves nothing of the set behind.
TEST_F(Scratch, GenStopsAtAnAnswerThatCannotBeMade) {
    // The name is taken from the kit, so the test follows a change of the main solver.
    const std::string main = suite::kit_named("beams")->main_solver;
    const fs::path fresh = root / "fresh";
    // The first script fails outright, with its message on standard error. The second exits with
    // status 0 but prints x where an integer belongs, so only the check of the output against
    // itself can find it. Both must be stopped at run 1 of the three.
    for (const auto& [body, line] :
         {std::pair<std::string, std::string>{"echo oops >&2; exit 4", "run 1: " + main + " exits with status 4: oops"},
          {"echo x", "run 1: " + main +
                         "'s output is not ok against itself: fail the answer: expected a 64-bit "
                         "integer, found 'x'"}}) {
        fs::remove(bin / main);
        script(main, body);
        testing_suite::expect_case(
            "suite-gen", {"answer_not_made",
                          "",
                          "",
                          error_line("suite-gen", line),
                          1,
                          {"beams", "--count", "3", "--out", fresh.string(), "--answers", "--bin", bin.string()}});
        // The second pass uses the same folder, so it too relies on the first having left nothing
        // there.
        EXPECT_TRUE(fs::is_empty(fresh));
    }
}

}  // namespace
