// suite-gen: writes the tests that suite-stress generates, one to standard
// output or a numbered set of files, as they are or in the canonical layout.

#include <filesystem>
#include <iostream>

#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "kit/validation.hpp"
#include "tools/command_line.hpp"
#include "tools/keep.hpp"
#include "tools/runs.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage =
    "usage: suite-gen TASK [--seed S] [--size small|medium|large] [--run I] [--count K --out DIR] [--canonical] "
    "[--bin DIR]";

constexpr std::string_view help =
    R"(Usage: suite-gen TASK [--seed S] [--size small|medium|large] [--run I] [--canonical] [--bin DIR]
  or:  suite-gen TASK [--seed S] [--size SIZE] [--run I] --count K --out DIR [--canonical] [--bin DIR]
Writes the test that `suite-stress TASK --seed S --size SIZE` uses in run I to
standard output, or the K tests of runs I to I + K - 1 as the files DIR/I.txt
onwards, numbered with at least three digits (001.txt, 002.txt, ...), so that a
set of tests can be kept. Every test written is valid for suite-validate. Some
generated tests vary their layout on purpose (split cells, extra blanks and line
breaks); --canonical writes each in the canonical layout of a stored test
instead, which suite-validate --strict accepts.

TASK is one of tiles, beams, pieces, tape, family, tone, word (--tasks lists them).

Options:
  --seed S      the campaign's seed, a whole number (default 1)
  --size SIZE   small, medium or large tests (default small)
  --run I       the first run to write (default 1)
  --count K     how many tests to write, as files (needs --out)
  --out DIR     the folder for the files (made when missing)
  --canonical   write the canonical layout
  --bin DIR     where the task's programs are, for tests that a program of the
                suite writes, such as tiles-maker (default: the folder of suite-gen)
  --tasks       print the tasks, one a line, and exit (in place of TASK)
  --help        print this help and exit
  --version     print the version and exit

Example:
  suite-gen tiles --size medium --count 50 --out tests --canonical

Exit status:
  0  the tests were written
  1  a test could not be written
  2  a command-line mistake
)";

// The input of run `run`, from its writer when it names one.
std::string input_of(const tools::CommandLine& line, std::int64_t run) {
    suite::Random random(suite::run_seed(line.seed(), run));
    suite::Test test = line.kit().generate(random, line.size());
    if (const auto writer = tools::write_input(test, line.bin(), tools::time_limit(line.size())))
        if (const auto trouble = tools::abnormal_end({*writer}, tools::time_limit(line.size())))
            fail("run " + std::to_string(run) + ": " + *trouble);
    return line.has("--canonical") ? suite::canonical(line.kit(), test.input) : test.input;
}

// "007.txt": three digits at least, and all names of one set equally wide, so
// that name order is run order.
std::string file_name(std::int64_t run, std::int64_t last) {
    const std::size_t width = std::max<std::size_t>(3, std::to_string(last).size());
    std::string digits = std::to_string(run);
    return std::string(width - digits.size(), '0') + digits + ".txt";
}

int generate(const tools::CommandLine& line) {
    if (!line.operands().empty())
        usage_error("unexpected argument '" + line.operands()[0] + "'; " + std::string(usage));
    const std::int64_t first = line.count("--run", 1, 1);
    if (line.has("--count") && !line.has("--out")) usage_error("--count needs --out DIR");
    if (!line.has("--out")) {
        std::cout << input_of(line, first);
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    const std::int64_t last = first + line.count("--count", 1, 1) - 1;
    const fs::path folder = line.folder("--out");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        usage_error("cannot use " + folder.string() + " as the --out folder" + (error ? ": " + error.message() : ""));
    for (std::int64_t run = first; run <= last; ++run)
        tools::write_file(folder / file_name(run, last), input_of(line, run));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return generate(tools::CommandLine(argc, argv, usage, help,
                                           {{"--seed", true},
                                            {"--size", true},
                                            {"--run", true},
                                            {"--count", true},
                                            {"--out", true},
                                            {"--canonical", false},
                                            {"--bin", true}}));
    } catch (const std::exception& error) {
        fail(error.what());
    }
}
