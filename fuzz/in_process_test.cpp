// Every in-process target against its program: the same inputs, run by the
// program one process each and by the target's replay one after another in a
// single process, must give the same output, error stream and exit status,
// byte for byte. The inputs run from valid tests of each size class to broken
// ones, and the task's examples come again last, after runs that filled the
// programs' tables, so that a target that leaves anything behind is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/generated_tests.hpp"
#include "testing/run_program.hpp"
#include "testing/scratch.hpp"
#include "tools/kits.hpp"

namespace {

using testing_suite::read_file;
using testing_suite::run_program;
using testing_suite::write_file;
namespace fs = std::filesystem;

// Inputs that no task accepts, each in its own way: empty, a word, negative
// and huge sizes, a test that ends early.
const std::vector<std::string> broken_inputs = {"", "x\n", "-1 -1\n", "3000000000 1\n", "2 2\n1", "\n\n\n"};

// The largest generated input the table takes, as the campaigns' seeds are
// bounded: larger ones only make the test slower.
constexpr std::size_t largest_input = std::size_t{64} << 10;

// The inputs fed to a solver or validator of the kit.
std::vector<std::string> inputs_of(const suite::Kit& kit) {
    std::vector<std::string> inputs = kit.examples;
    for (const suite::Size size : {suite::Size::small, suite::Size::medium})
        for (const suite::Test& test : testing_suite::tests_of(kit, size, 1, size == suite::Size::small ? 8 : 2))
            if (std::string input = testing_suite::input_of(test); input.size() <= largest_input)
                inputs.push_back(std::move(input));
    inputs.insert(inputs.end(), broken_inputs.begin(), broken_inputs.end());
    inputs.insert(inputs.end(), kit.examples.begin(), kit.examples.end());
    return inputs;
}

// What the replay writes for one run, built from the program's own run.
std::string replay_record(const fs::path& file, const testing_suite::Run& run) {
    return "== " + file.string() + ": status " + std::to_string(run.status) + ", " + std::to_string(run.out.size()) +
           " bytes out, " + std::to_string(run.err.size()) + " bytes err\n" + run.out + run.err;
}

class InProcess : public testing_suite::Scratch {
protected:
    // Runs every input through the program (with `args`) and through the
    // target's replay, from the scratch folder, and compares the two.
    void expect_same(const std::string& target, const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& inputs) {
        SCOPED_TRACE(target);
        const fs::path folder = root / target;
        fs::create_directories(folder);
        std::vector<std::string> files;
        std::string expected;
        const fs::path start = fs::current_path();
        fs::current_path(root);
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            const fs::path file = folder / (std::to_string(k) + ".txt");
            write_file(file, inputs[k]);
            files.push_back(file.string());
            expected += replay_record(file, run_program(program, inputs[k], args));
        }
        const testing_suite::Run replay =
            run_program(std::string(SUITE_REPLAY_DIR) + "/" + target + "-replay", "", files);
        fs::current_path(start);
        EXPECT_EQ(replay.status, 0) << replay.err;
        EXPECT_EQ(testing_suite::escaped(replay.out), testing_suite::escaped(expected));
    }

    // The checkers' fixed test, test.txt, and its answer, test.a, from the
    // kit's first small test and its main solver; returns the test.
    std::string make_fixture(const suite::Kit& kit) {
        std::string input = testing_suite::input_of(testing_suite::tests_of(kit, suite::Size::small, 1, 1)[0]);
        write_file(root / "test.txt", input);
        write_file(root / "test.a", run_program(kit.main_solver, input).out);
        return input;
    }
};

TEST_F(InProcess, SolversAndValidatorsGiveTheirProgramsOutput) {
    for (const suite::Kit* kit : suite::kits()) {
        const std::vector<std::string> inputs = inputs_of(*kit);
        for (const std::string& solver : kit->solvers) expect_same(solver, solver, {}, inputs);
        expect_same("validate-" + std::string(kit->task), "suite-validate", {std::string(kit->task)}, inputs);
    }
}

TEST_F(InProcess, CheckersGiveTheirProgramsVerdicts) {
    for (const suite::Kit* kit : suite::kits()) {
        const std::string input = make_fixture(*kit);
        const std::string answer = read_file(root / "test.a");
        std::vector<std::string> outputs{answer, answer + answer, "YES\n", "-1\n", "0 [\n"};
        for (const std::string& solver : kit->solvers) outputs.push_back(run_program(solver, input).out);
        outputs.insert(outputs.end(), broken_inputs.begin(), broken_inputs.end());
        const std::string task(kit->task);
        expect_same("check-" + task, "suite-check", {task, "test.txt", "-", "test.a"}, outputs);
    }
}

TEST_F(InProcess, PictureCheckerGivesItsProgramsVerdicts) {
    const std::string input = make_fixture(*suite::kit_named("tiles"));
    std::vector<std::string> pictures{"", "x\n", " - \n"};
    for (const char* solver : {"tiles-layered", "tiles-picture"}) pictures.push_back(run_program(solver, input).err);
    expect_same("check-tiles-picture", "suite-check", {"tiles", "--picture", "test.txt", "-"}, pictures);
}

}  // namespace
