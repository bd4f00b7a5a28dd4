// suite-gen and suite-validate end to end: the generated tests are those of
// suite-stress, sets of files validate, in the canonical layout strictly;
// validation reports each file and its exit status sums them up.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/kits.hpp"
#include "kit/validation.hpp"
#include "testing/run_program.hpp"
#include "testing/scratch.hpp"

namespace {

namespace fs = std::filesystem;
using testing_suite::Case;
using testing_suite::error_line;
using testing_suite::run_program;

using testing_suite::Scratch;

// Run I of suite-gen is run I of the kit's generator, the writer's output included.
TEST(SuiteGen, WritesTheTestOfTheRun) {
    for (const suite::Kit* kit : suite::kits()) {
        suite::Random random(suite::run_seed(7, 4));
        suite::Test test = kit->generate(random, suite::Size::medium);
        const std::string expected =
            test.writer ? run_program(test.writer->program, "", test.writer->args).out : test.input;
        const auto run =
            run_program("suite-gen", "", {std::string(kit->task), "--seed", "7", "--size", "medium", "--run", "4"});
        EXPECT_EQ(run.out, expected) << kit->task;
        EXPECT_EQ(run.status, 0) << kit->task << ": " << run.err;
    }
}

// Each test of a set has its main solver's output beside it, and suite-stress
// holds the set's answers.
void expect_answers(const suite::Kit& kit, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::string answer = fs::path(file).replace_extension(".a");
        EXPECT_EQ(testing_suite::read_file(answer), run_program(kit.main_solver, testing_suite::read_file(file)).out)
            << answer;
    }
    const auto stress = run_program(
        "suite-stress", "", {std::string(kit.task), "--inputs", fs::path(files[0]).parent_path(), "--jobs", "2"});
    EXPECT_EQ(stress.status, 0) << stress.out;
}

// A kept set: every file valid, and with --canonical strictly valid; its
// answers are the main solver's outputs, and a stress run over the set passes.
TEST_F(Scratch, SetsOfEveryTaskValidate) {
    for (const suite::Kit* kit : suite::kits()) {
        const std::string task(kit->task);
        for (const bool canonical : {false, true}) {
            const fs::path folder = root / (task + (canonical ? "-canonical" : ""));
            std::vector<std::string> args = {task, "--count", "25", "--run", "8", "--out", folder};
            if (canonical) args.insert(args.end(), {"--canonical", "--answers"});
            const auto gen = run_program("suite-gen", "", args);
            ASSERT_EQ(gen.status, 0) << gen.err;
            std::vector<std::string> files;
            for (int run = 8; run < 33; ++run) {
                const std::string number = std::to_string(run);
                files.push_back((folder / (std::string(3 - number.size(), '0') + number + ".txt")).string());
            }
            std::string expected;
            for (const std::string& file : files) expected += file + ": ok" + "\n";
            std::vector<std::string> validate_args = {task};
            if (canonical) validate_args.emplace_back("--strict");
            validate_args.insert(validate_args.end(), files.begin(), files.end());
            const auto validated = run_program("suite-validate", "", validate_args);
            // A note on solvers that refuse a test follows some "ok"s.
            std::string plain = validated.out;
            for (std::size_t at; (at = plain.find("; ")) != std::string::npos;)
                plain.erase(at, plain.find('\n', at) - at);
            EXPECT_EQ(plain, expected) << task;
            EXPECT_EQ(validated.status, 0) << task;
            if (canonical) expect_answers(*kit, files);
        }
    }
}

TEST_F(Scratch, NamesHaveOneWidth) {
    const auto gen = run_program("suite-gen", "", {"word", "--run", "998", "--count", "3", "--out", root});
    EXPECT_EQ(gen.status, 0);
    for (const char* name : {"0998.txt", "0999.txt", "1000.txt"}) EXPECT_TRUE(fs::exists(root / name)) << name;
}

// What suite-validate prints for standard input, files and mistakes, and its status.
TEST_F(Scratch, ValidateReportsEveryFile) {
    testing_suite::write_file(root / "good.txt", "4 bees\n");
    testing_suite::write_file(root / "loose.txt", "4\nbees");
    testing_suite::write_file(root / "bad.txt", "3 bees\n");
    const std::string good = (root / "good.txt").string(), loose = (root / "loose.txt").string(),
                      bad = (root / "bad.txt").string(), missing = (root / "missing.txt").string();
    testing_suite::expect_case("suite-validate", {"stdin", "4 bees\n", "-: ok\n", "", 0, {"word"}});
    testing_suite::expect_case("suite-validate", {"dash", "4 bees\n", "-: ok\n", "", 0, {"word", "-"}});
    testing_suite::expect_case("suite-validate",
                               {"files", "", good + ": ok\n" + loose + ": ok\n", "", 0, {"word", good, loose}});
    testing_suite::expect_case("suite-validate",
                               {"strict",
                                "",
                                good + ": ok\n" + loose + ":1:2: expected a blank, found a line break\n",
                                "",
                                1,
                                {"word", "--strict", good, loose}});
    testing_suite::expect_case("suite-validate",
                               {"invalid",
                                "",
                                good + ": ok\n" + bad + ":1:3: the length is 3, but the word has 4 letters\n",
                                "",
                                1,
                                {"word", good, bad}});
    testing_suite::expect_case("suite-validate",
                               {"unreadable",
                                "",
                                good + ": ok\n" + bad + ":1:3: the length is 3, but the word has 4 letters\n",
                                error_line("suite-validate", "cannot read " + missing + ": No such file or directory"),
                                2,
                                {"word", good, missing, bad}});
}

// Binary data and a count that claims billions: a verdict, at once.
TEST(SuiteValidate, HostileInputs) {
    std::string binary;
    for (int k = 0; k < 100000; ++k) binary += static_cast<char>(k * 37 % 256);
    for (const suite::Kit* kit : suite::kits()) {
        for (const std::string& input :
             {binary, std::string("2000000000 2000000000 2000000000\n"), std::string(1000000, '9'), std::string("")}) {
            const auto run = run_program("suite-validate", input, {std::string(kit->task)});
            EXPECT_EQ(run.status, 1) << kit->task << ": " << run.out;
            EXPECT_TRUE(run.out.starts_with("-:")) << kit->task << ": " << run.out;
            EXPECT_EQ(run.err, "") << kit->task;
        }
    }
}

}  // namespace
