// Every program and tool of the suite keeps the command-line conventions:
// --help (usage on standard output, status 0), --version (one version for the
// suite), and status 2 with one error line for an argument a solver does not
// take. The example in each solver's help is run as written.
#include <regex>

#include "common/command_line.hpp"
#include "tools/kits.hpp"
#include "testing/run_program.hpp"

namespace {

using testing_suite::run_program;

// Listed by hand, unlike the solvers: a tool missing here is not tested by this file.
const std::vector<std::string> tools = {"suite-stress", "suite-gen",   "suite-validate",
                                        "suite-bench",  "suite-check", "suite-judge"};

// Gathered from the kits, so a solver added to a kit's list is tested here without further change.
std::vector<std::string> solvers() {
    std::vector<std::string> all;
    for (const suite::Kit* kit : suite::kits()) all.insert(all.end(), kit->solvers.begin(), kit->solvers.end());
    return all;
}

std::vector<std::string> solvers_and_tools() {
    std::vector<std::string> all = solvers();
    all.insert(all.end(), tools.begin(), tools.end());
    return all;
}

// GoogleTest allows only letters, digits and underscores in these names, so "suite-gen" becomes
// "suite_gen". Two programs that differ only in - and _ would clash.
std::string test_name(std::string name) {
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

// Holds the checks that solvers and tools share; the parameter is the program's name.
class EveryProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryProgram, HelpShowsUsageExampleAndExitStatus) {
    const std::string& program = GetParam();
    const auto run = run_program(program, "", {"--help"});
    // The space after the name keeps a longer name that begins the same way from passing.
    EXPECT_TRUE(run.out.starts_with("Usage: " + program + " ")) << run.out;
    for (const char* part : {"\nExample", "\nExit status:\n", "\n  --version "})
        EXPECT_NE(run.out.find(part), std::string::npos) << part << " in\n" << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST_P(EveryProgram, VersionIsTheSuites) {
    const std::string& program = GetParam();
    testing_suite::expect_case(
        program, {"version", "", program + " " + std::string(suite_version()) + "\n", "", 0, {"--version"}});
}

INSTANTIATE_TEST_SUITE_P(All, EveryProgram, ::testing::ValuesIn(solvers_and_tools()),
                         [](const auto& info) { return test_name(info.param); });

// Checks for solvers alone, since tools do take arguments of their own.
class EverySolver : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySolver, RefusesAnyOtherArgument) {
    const std::string& program = GetParam();
    // "-h" and "--help2" show that options are matched whole, not by abbreviation or prefix. That
    // case has two arguments, and the expected message names the first.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"-"}, {"input.txt"}, {"-h", "--help2"}})
        testing_suite::expect_case(
            program, {"argument_" + args[0], "4 bees\n", "",
                      testing_suite::error_line(program, "unexpected argument '" + args[0] +
                                                             "'; the test is read from standard input (see --help)"),
                      2, args});
}

// The command after "$ " and the lines after it, as --help shows them.
TEST_P(EverySolver, HelpExampleHolds) {
    const std::string& program = GetParam();
    const std::string help = run_program(program, "", {"--help"}).out;
    std::smatch example;
    // The first group is the command after "$ ", the second the lines indented by two spaces, up
    // to the empty line that help_text puts before the exit statuses. A change to that layout must
    // be followed here.
    ASSERT_TRUE(std::regex_search(help, example, std::regex("\nExample:\n  \\$ (.*)\n((?:  .*\n)*)\n"))) << help;
    std::string expected = example[2].str();
    // Takes the indentation off again, so "  YES\n  3\n" is compared as "YES\n3\n".
    expected = std::regex_replace(expected, std::regex("(^|\n)  "), "$1");
    // Only the name at the end of the pipeline is replaced, so the shell runs the program at the
    // given path and does not look the bare name up.
    const std::string command = std::regex_replace(example[1].str(), std::regex("\\| " + program + "$"),
                                                   "| " + testing_suite::program_path(program));
    const auto run = run_program("/bin/sh", "", {"-c", command});
    // The help ends every example line with a newline, so output that lacks the last one is given
    // it before comparing.
    EXPECT_EQ(run.out + (run.out.ends_with("\n") ? "" : "\n"), expected) << command;
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(All, EverySolver, ::testing::ValuesIn(solvers()),
                         [](const auto& info) { return test_name(info.param); });

TEST(EveryTool, RefusesAnUnknownOption) {
    for (const std::string& tool : tools) {
        // The option stands after a plain word, so a tool has to refuse it there as well, not just
        // in first place. Only the start of the message is compared, which leaves each tool free
        // to add to it.
        const auto run = run_program(tool, "", {"word", "--bogus"});
        EXPECT_TRUE(run.err.starts_with(tool + ": error: unknown option '--bogus'")) << run.err;
        EXPECT_EQ(run.out, "");
        // A judging system reads 2 from a checker as a presentation error.
        EXPECT_EQ(run.status, tool == "suite-check" ? 3 : 2);
    }
}

}  // namespace
