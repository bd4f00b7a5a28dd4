// suite-stress end to end: its command line, what it keeps and prints on a
// disagreement (solvers replaced by small scripts), the same result from
// parallel and serial runs, stored tests, clean runs of every task's real
// solvers on generated tests, and a task of a preparer's own.

#include <filesystem>
#include <regex>

#include "tools/kits.hpp"
#include "tools/shard.hpp"
#include "testing/run_program.hpp"
#include "testing/scratch.hpp"
#include "testing/sum_task.hpp"

namespace {

namespace fs = std::filesystem;
using testing_suite::Case;
using testing_suite::error_line;
using testing_suite::read_file;
using testing_suite::run_program;
using testing_suite::write_file;

TEST(StressSolvers, AreListedFromTheKit) {
    for (const suite::Kit* kit : suite::kits()) {
        std::string listed;
        for (const std::string& solver : kit->solvers) listed += solver + "\n";
        testing_suite::expect_case("suite-stress",
                                   {"solvers", "", listed, "", 0, {std::string(kit->task), "--solvers"}});
    }
}

std::string generated_input(const std::string& task, std::uint64_t seed, std::int64_t run) {
    suite::Random random(suite::run_seed(seed, run));
    return suite::kit_named(task)->generate(random, suite::Size::small).input;
}

// The scratch folder with the folder that keeps a disagreement.
class FakeBin : public testing_suite::Scratch {
protected:
    void SetUp() override {
        Scratch::SetUp();
        keep = root / "kept";
    }
    // family-hashed loses its first answer line: the first test with a set is
    // the first disagreement.
    void plant_family_disagreement() {
        for (const char* program : {"family-matrix", "family-components", "family-ordered"}) link_real(program);
        script("family-hashed", "\"" + testing_suite::program_path("family-hashed") + "\" | sed 1d");
    }

    fs::path keep;
};

// A seed whose first tests have no set, so that the first runs agree; and the run of its first disagreement.
std::pair<std::uint64_t, int> seed_with_late_disagreement() {
    for (std::uint64_t seed = 1;; ++seed) {
        int first = 1;
        while (generated_input("family", seed, first).starts_with("0 ")) ++first;
        if (first > 1) return {seed, first};
    }
}

TEST_F(FakeBin, KeepsTheFirstDisagreementAndRepeatsIt) {
    plant_family_disagreement();
    const auto [seed, first] = seed_with_late_disagreement();
    const std::string seed_text = std::to_string(seed);
    const std::string tail = "; repeat: suite-stress family --runs " + std::to_string(first) + " --seed " + seed_text +
                             " --size small --bin " + bin.string() + "\n";
    const std::string finding =
        "family-hashed disagrees with family-matrix, family-components, family-ordered from output line 1";
    auto run =
        run_program("suite-stress", "",
                    {"family", "--runs", "50", "--seed", seed_text, "--bin", bin, "--keep", keep, "--jobs", "1"});
    EXPECT_EQ(run.out, "run " + std::to_string(first) + ": " + finding + "; kept in " + keep.string() + tail);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.ends_with("suite-stress family: run " + std::to_string(first) + " of 50, 1 failure\n"))
        << run.err;

    const std::string input = generated_input("family", seed, first);
    EXPECT_EQ(read_file(keep / "input.txt"), input);
    const std::string answers = read_file(keep / "family-matrix.out");
    EXPECT_EQ(read_file(keep / "family-hashed.out"), answers.substr(answers.find('\n') + 1));
    EXPECT_EQ(read_file(keep / "family-ordered.out"), answers);
    EXPECT_TRUE(read_file(keep / "summary.txt").starts_with(finding + "\nrepeat: suite-stress family"))
        << read_file(keep / "summary.txt");

    // The printed command repeats the same runs and stops at the same test.
    const fs::path again = root / "again";
    auto repeat = run_program("suite-stress", "",
                              {"family", "--runs", std::to_string(first), "--seed", seed_text, "--size", "small",
                               "--bin", bin, "--keep", again});
    EXPECT_EQ(repeat.out, "run " + std::to_string(first) + ": " + finding + "; kept in " + again.string() + tail);
    EXPECT_EQ(read_file(again / "input.txt"), input);
}

// Runs finish out of order on two threads; the report is the serial one.
TEST_F(FakeBin, ParallelRunsReportWhatASerialRunReports) {
    plant_family_disagreement();
    const auto [seed, first] = seed_with_late_disagreement();
    std::vector<std::string> outs;
    for (const char* jobs : {"1", "2", "5"}) {
        const fs::path kept = root / (std::string("kept-") + jobs);
        auto run = run_program(
            "suite-stress", "",
            {"family", "--runs", "200", "--seed", std::to_string(seed), "--bin", bin, "--keep", kept, "--jobs", jobs});
        EXPECT_EQ(run.status, 1) << jobs;
        EXPECT_EQ(read_file(kept / "input.txt"), generated_input("family", seed, first)) << jobs;
        outs.push_back(std::regex_replace(run.out, std::regex("kept-[0-9]"), "kept-J"));
    }
    EXPECT_EQ(outs[1], outs[0]);
    EXPECT_EQ(outs[2], outs[0]);
}

// Without --keep every disagreement gets a new folder under the current directory.
TEST_F(FakeBin, ReportsASolverThatFails) {
    link_real("pieces-marks");
    script("pieces-memo", "cat >/dev/null; echo 'pieces-memo: error: broken' >&2; exit 3");
    const fs::path previous = fs::current_path();
    fs::current_path(root);
    auto first = run_program("suite-stress", "", {"pieces", "--bin", bin});
    auto second = run_program("suite-stress", "", {"pieces", "--bin", bin});
    fs::current_path(previous);
    const std::string finding = "run 1: pieces-memo exits with status 3: pieces-memo: error: broken; kept in ";
    const std::string tail =
        "; repeat: suite-stress pieces --runs 1 --seed 1 --size small --bin " + bin.string() + "\n";
    EXPECT_EQ(first.out, finding + "stress-pieces-1-1" + tail);
    EXPECT_EQ(second.out, finding + "stress-pieces-1-1-2" + tail);
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(read_file(root / "stress-pieces-1-1-2" / "pieces-memo.err"), "pieces-memo: error: broken\n");
}

// A hanging script whose own child holds the output pipe open (the whole process
// group must go), and one that closes its outputs and runs on.
TEST_F(FakeBin, StopsASolverThatHangs) {
    link_real("pieces-marks");
    for (const char* body : {"sleep 60; echo 0", "exec >&- 2>&-; exec sleep 60"}) {
        script("pieces-memo", body);
        auto run = run_program("suite-stress", "", {"pieces", "--bin", bin, "--keep", keep, "--jobs", "1"});
        EXPECT_EQ(run.out, "run 1: pieces-memo runs past the 10 s limit; kept in " + keep.string() +
                               "; repeat: suite-stress pieces --runs 1 --seed 1 --size small --bin " + bin.string() +
                               "\n")
            << body;
        EXPECT_EQ(run.status, 1);
    }
}

TEST_F(FakeBin, StopsASolverThatWritesWithoutEnd) {
    link_real("pieces-marks");
    script("pieces-memo", "cat >/dev/null; exec yes 0");
    auto run = run_program("suite-stress", "", {"pieces", "--bin", bin, "--keep", keep, "--jobs", "1"});
    EXPECT_EQ(run.out, "run 1: pieces-memo writes more than 64 MiB to one stream; kept in " + keep.string() +
                           "; repeat: suite-stress pieces --runs 1 --seed 1 --size small --bin " + bin.string() + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(read_file(keep / "summary.txt").find("pieces-memo: stopped after too much output"), std::string::npos);
}

TEST_F(FakeBin, SummarisesRunsThatAgree) {
    for (const char* program : {"pieces-marks", "pieces-memo"}) script(program, "cat >/dev/null; echo 0");
    auto run = run_program("suite-stress", "", {"pieces", "--runs", "3", "--bin", bin, "--jobs", "2"});
    const std::regex summary(
        "pieces-marks: 3 runs, median [0-9]+\\.[0-9] ms, max [0-9]+\\.[0-9] ms\n"
        "pieces-memo: 3 runs, median [0-9]+\\.[0-9] ms, max [0-9]+\\.[0-9] ms\n");
    EXPECT_TRUE(std::regex_match(run.out, summary)) << run.out;
    EXPECT_EQ(run.err,
              "suite-stress pieces: run 1 of 3, 0 failures\nsuite-stress pieces: run 2 of 3, 0 failures\n"
              "suite-stress pieces: run 3 of 3, 0 failures\n");
    EXPECT_EQ(run.status, 0);
}

// Stored tests in name order: invalid ones are reported and counted, valid
// ones compared; the solvers a test exceeds are left out.
TEST_F(FakeBin, StoredTestsAreValidatedThenCompared) {
    for (const char* program : {"family-matrix", "family-components", "family-ordered", "family-hashed"})
        link_real(program);
    const fs::path tests = root / "tests";
    fs::create_directories(tests);
    write_file(tests / "01.txt", "2 3\n2 1 2\n1 3\n");
    write_file(tests / "02.txt", "1 3\n2 1 1\n");
    write_file(tests / "03.txt", "3 2\n2 1 2\n0\n0\n");
    std::string many = "1016 1\n";
    for (int k = 0; k < 1016; ++k) many += "1 1\n";
    write_file(tests / "04.txt", many);
    write_file(tests / "05.txt", "2 3\n2 1\n");
    auto run = run_program("suite-stress", "", {"family", "--inputs", tests, "--bin", bin, "--jobs", "2"});
    EXPECT_TRUE(run.out.starts_with((tests / "02.txt").string() + ":2:5: set 0 has member 1 twice\n" +
                                    (tests / "05.txt").string() + ":3:1: the input ends before a member of set 0\n" +
                                    "family-matrix: 3 runs, "))
        << run.out;
    EXPECT_NE(run.out.find("\nfamily-components: 2 runs, "), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("\n2 of 5 inputs are not valid family tests\n")) << run.out;
    EXPECT_EQ(run.status, 1);

    // A disagreement on a stored test names the file and keeps it.
    fs::remove(bin / "family-hashed");
    script("family-hashed", "\"" + testing_suite::program_path("family-hashed") + "\" | sed 1d");
    fs::remove(tests / "02.txt");
    fs::remove(tests / "05.txt");
    auto disagreeing = run_program("suite-stress", "", {"family", "--inputs", tests, "--bin", bin, "--keep", keep});
    EXPECT_EQ(disagreeing.out, "file " + (tests / "01.txt").string() +
                                   ": family-hashed disagrees with family-matrix, family-components, family-ordered "
                                   "from output line 1; kept in " +
                                   keep.string() + "; repeat: suite-stress family --inputs " + tests.string() +
                                   " --bin " + bin.string() + "\n");
    EXPECT_EQ(read_file(keep / "input.txt"), "2 3\n2 1 2\n1 3\n");
    EXPECT_EQ(disagreeing.status, 1);
}

// A stored answer that the main solver's output does not match is a finding
// named after the answer file, kept with the test; so is one not of the
// answer's form.
TEST_F(FakeBin, StoredAnswersAreHeldAgainstTheMainSolver) {
    const fs::path tests = root / "tests";
    ASSERT_EQ(run_program("suite-gen", "", {"family", "--count", "3", "--out", tests, "--answers"}).status, 0);
    const std::string main = suite::kit_named("family")->main_solver;
    ASSERT_NE(read_file(tests / "002.a"), "");
    // An answer that lists no set, which the family's answer to 002.txt is not, and one not of the form.
    for (const std::string& planted : {std::string(), std::string("x\n")}) {
        write_file(tests / "002.a", planted);
        // The verdict is suite-check's on the main solver's output against the planted answer.
        write_file(root / "output", run_program(main, read_file(tests / "002.txt")).out);
        const auto check =
            run_program("suite-check", "", {"family", tests / "002.txt", root / "output", tests / "002.a"});
        ASSERT_NE(check.status, 0);
        fs::remove_all(keep);
        const auto run = run_program("suite-stress", "", {"family", "--inputs", tests, "--keep", keep});
        EXPECT_EQ(run.out,
                  "file " + (tests / "002.txt").string() + ": " + main +
                      "'s output against the stored answer 002.a: " + check.err.substr(0, check.err.size() - 1) +
                      "; kept in " + keep.string() + "; repeat: suite-stress family --inputs " + tests.string() + "\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(read_file(keep / "answer.a"), planted);
    }
}

struct Clean {
    std::string task;
    int runs;
};

void PrintTo(const Clean& clean, std::ostream* os) { *os << clean.task; }

class RealSolvers : public ::testing::TestWithParam<Clean> {};

TEST_P(RealSolvers, AgreeOnSmallTests) {
    const auto& [task, runs] = GetParam();
    auto run =
        run_program("suite-stress", "",
                    {task, "--runs", std::to_string(testing_suite::share_of_inputs(runs)), "--seed", "20261215"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // Every solver ran; on some tests a solver's own limits leave it out.
    for (const auto& solver : suite::kit_named(task)->solvers)
        EXPECT_NE(run.out.find(solver + ": "), std::string::npos) << run.out;
}

// Beam solvers fill an 80 MiB memo and tape formatters a million-entry table
// on every run, whatever the test, so those two tasks get fewer runs.
INSTANTIATE_TEST_SUITE_P(Tasks, RealSolvers,
                         ::testing::ValuesIn(std::vector<Clean>{
                             {"tiles", 200},
                             {"beams", 12},
                             {"pieces", 200},
                             {"tape", 30},
                             {"family", 300},
                             {"tone", 200},
                             {"word", 100},
                         }),
                         [](const auto& info) { return info.param.task; });

// A task of the preparer's own (testing/sum_task.hpp): its generator, its
// solutions compared with the first by its checker or by tokens, its validator.
class OwnStress : public testing_suite::Scratch {
protected:
    void SetUp() override {
        Scratch::SetUp();
        testing_suite::write_sum_task(root);
        keep = root / "kept";
    }

    testing_suite::Run stress(const std::vector<std::string>& options, const std::vector<std::string>& solutions) {
        std::vector<std::string> args = {"--generator", (root / "gen.sh").string() + " 100", "--keep", keep.string()};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("--solutions");
        for (const std::string& solution : solutions) args.push_back((root / solution).string());
        return run_program("suite-stress", "", args);
    }

    fs::path keep;
};

TEST_F(OwnStress, AgreeingSolutions) {
    testing_suite::write_script(root / "plus.sh", "read a b\necho $((b + a))");
    const auto run = stress({"--runs", "20"}, {"sum.sh", "plus.sh"});
    EXPECT_TRUE(std::regex_match(
        run.out, std::regex((root / "sum.sh").string() +
                            ": 20 runs, median [0-9.]+ ms, max "
                            "[0-9.]+ ms\n" +
                            (root / "plus.sh").string() + ": 20 runs, median [0-9.]+ ms, max [0-9.]+ ms\n")))
        << run.out;
    EXPECT_EQ(run.status, 0);
}

// The lowest-numbered disagreement, kept with the test its generator wrote and
// a command that repeats it, whatever the jobs; by the checker or by tokens.
TEST_F(OwnStress, ADisagreementIsKeptAndRepeats) {
    const std::string sum = (root / "sum.sh").string(), difference = (root / "difference.sh").string(),
                      check = (root / "check.sh").string(), generator = (root / "gen.sh").string() + " 100";
    const std::string repeat = "suite-stress --generator '" + generator + "' --checker " + check + " --solutions " +
                               sum + " " + difference + " --runs 1 --seed 1";
    const std::string finding = "run 1: " + difference + " disagrees with " + sum +
                                ": wrong answer expected 128, found -54; kept in " + keep.string() +
                                "; repeat: " + repeat + "\n";
    for (const char* jobs : {"1", "2"}) {
        fs::remove_all(keep);
        const auto run = stress({"--checker", check, "--runs", "30", "--jobs", jobs}, {"sum.sh", "difference.sh"});
        EXPECT_EQ(run.out, finding) << jobs;
        EXPECT_EQ(run.status, 1);
    }
    EXPECT_EQ(read_file(keep / "input.txt"), "37 91\n");
    const auto repeated = run_program("/bin/sh", "",
                                      {"-c", testing_suite::program_path("suite-stress") + repeat.substr(12) +
                                                 " --keep " + (root / "again").string()});
    EXPECT_TRUE(repeated.out.starts_with(finding.substr(0, finding.find("; kept in ")))) << repeated.out;
    const auto tokens = stress({"--runs", "3"}, {"sum.sh", "difference.sh"});
    EXPECT_NE(tokens.out.find(" disagrees with " + sum + ": wrong answer token 1: expected '128', found '-54'; "),
              std::string::npos)
        << tokens.out;
}

// The shards of a campaign make its runs between them, each once, and the
// disagreement of run 7 (gen.sh 100 writes "59 37" for it, and for no other
// run up to 100) is found by the shard that holds run 7, which keeps it on
// its machine and names the machine.
TEST_F(OwnStress, ShardsShareTheRunsAndFindADisagreementInTheirOwn) {
    testing_suite::write_script(root / "off.sh", "read a b\n[ \"$a\" = 59 ] && { echo 0; exit 0; }\necho $((a + b))");
    const std::string sum = (root / "sum.sh").string(), off = (root / "off.sh").string();
    const std::string repeat = "suite-stress --generator '" + (root / "gen.sh").string() + " 100' --solutions " + sum +
                               " " + off + " --runs 7 --seed 1";
    const std::string held[] = {"1, 4", "2, 5", "3, 6"};
    for (int k = 1; k <= 3; ++k) {
        const auto run = stress({"--runs", "10", "--shard", std::to_string(k) + "/3"}, {"sum.sh", "off.sh"});
        if (k == 1) {
            EXPECT_EQ(run.out, "run 7: " + off + " disagrees with " + sum +
                                   ": wrong answer token 1: expected '96', found '0'; kept in " + keep.string() +
                                   " on " + tools::host_name() + "; repeat: " + repeat + "\n");
            EXPECT_EQ(run.status, 1);
            continue;
        }
        EXPECT_TRUE(run.out.ends_with("\nshard " + std::to_string(k) + " of 3: 3 of the campaign's 10 runs (runs " +
                                      held[k - 1] + ", ...)\n"))
            << run.out;
        EXPECT_NE(run.out.find(sum + ": 3 runs, median "), std::string::npos) << run.out;
        EXPECT_EQ(run.status, 0);
    }
    EXPECT_EQ(read_file(keep / "input.txt"), "59 37\n");
}

TEST_F(OwnStress, ATestTheValidatorRejectsIsTheGenerators) {
    const auto run = stress({"--validator", (root / "valid.sh").string(), "--runs", "5"}, {"sum.sh", "difference.sh"});
    EXPECT_TRUE(
        run.out.starts_with("run 1: the validator rejects the generator's test: it exits with status 1; kept "
                            "in "))
        << run.out;
    EXPECT_EQ(run.status, 1);
}

TEST_F(OwnStress, CommandLineMistakes) {
    const std::string generator = (root / "gen.sh").string(), sum = (root / "sum.sh").string();
    const std::string usage =
        "usage: suite-stress TASK [--runs N] [--seed S] [--size small|medium|large] [--jobs J] [--keep DIR] [--bin "
        "DIR]";
    const std::vector<Case> cases = {
        {"no generator program",
         "",
         "",
         error_line("suite-stress", "cannot run ./nope.sh (--generator): no executable file; " + usage),
         2,
         {"--generator", "./nope.sh 5", "--solutions", sum, sum}},
        {"one solution",
         "",
         "",
         error_line("suite-stress", "--generator needs --solutions and two solutions or more to compare; " + usage),
         2,
         {"--generator", generator, "--solutions", sum}},
        {"a size",
         "",
         "",
         error_line("suite-stress", "--size has no meaning for a task of your own; " + usage),
         2,
         {"--generator", generator, "--size", "large", "--solutions", sum, sum}},
        {"a checker for a task of the suite",
         "",
         "",
         error_line("suite-stress", "--checker needs --generator, for a task of your own; " + usage),
         2,
         {"word", "--checker", sum}},
    };
    for (const Case& c : cases) testing_suite::expect_case("suite-stress", c);
}

}  // namespace
