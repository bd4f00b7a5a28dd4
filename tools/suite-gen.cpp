// suite-gen: writes the tests that suite-stress generates, one to standard
// output or a numbered set of files, as they are or in the canonical layout.

#include <unistd.h>

#include <cstdlib>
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

// The text states defaults, limits and exit statuses that the code sets elsewhere, such as the 1
// for --seed, --run and --count, so a change there needs one here.
std::string help() {
    return R"(Usage: suite-gen TASK [--seed S] [--size small|medium|large] [--run I] [--canonical] [--bin DIR]
  or:  suite-gen TASK [--seed S] [--size SIZE] [--run I] --count K --out DIR [--answers] [--force] [--canonical] [--bin DIR]
Writes the test that `suite-stress TASK --seed S --size SIZE` uses in run I to
standard output, or the K tests of runs I to I + K - 1 as the files DIR/I.txt
onwards, numbered with at least three digits (001.txt, 002.txt, ...), so that a
set of tests can be kept. Every test written is valid for suite-validate. Some
generated tests vary their layout on purpose (split cells, extra blanks and line
breaks); --canonical writes each in the canonical layout of a stored test
instead, which suite-validate --strict accepts. With --answers each test
DIR/NNN.txt gets the jury's answer DIR/NNN.a beside it: the output of the
task's main solver, which must end normally within the time limit (10 s small,
30 s medium, 120 s large) and be ok against itself by the task's checker
(suite-check). A set is written whole or not at all: the tests and answers
are made first, then moved into DIR together.

)" + tools::task_sentence() +
           R"(

Options:
  --seed S      the campaign's seed, a whole number (default 1)
  --size SIZE   small, medium or large tests (default small)
  --run I       the first run to write (default 1)
  --count K     how many tests to write, as files (needs --out)
  --out DIR     the folder for the files (made when missing); one that
                already holds tests (NNN.txt) is refused
  --answers     write each test's answer beside it (needs --out)
  --force       write into DIR even when it holds tests, replacing those of
                the same names (and removing their answers when --answers is
                not given, as they would no longer be the answers of the tests)
  --canonical   write the canonical layout
  --bin DIR     where the task's programs are, for tests that a program of the
                suite writes, such as tiles-maker, and the main solver for
                --answers (default: the folder of suite-gen)
  --tasks       print the tasks, one a line, and exit (in place of TASK)
  --help        print this help and exit
  --version     print the version and exit

Example:
  suite-gen tiles --size medium --count 50 --out tests --canonical --answers

Exit status:
  0  the tests were written
  1  a test or an answer could not be made or written (no file of the set is
     left; the message names the run)
  2  a command-line mistake
)";
}

// The input of run `run`, from its writer when it names one.
std::string input_of(const tools::CommandLine& line, std::int64_t run) {
    // The test depends on the task, seed, size and run number and not on --count, so run 5 gives
    // the same input whether it is written alone or within a set.
    const std::string input =
        tools::generated_input(tools::suite_subject(line.kit(), line.bin()), line.seed(), line.size(), run);
    return line.has("--canonical") ? suite::canonical(line.kit(), input) : input;
}

// "007.txt": three digits at least, and all names of one set equally wide, so
// that name order is run order.
fs::path file_name(std::int64_t run, std::int64_t last) {
    // The width comes from the last run of the set. With last = 12 run 7 becomes 007.txt, and with
    // last = 1000 it becomes 0007.txt. `run` must not exceed `last`: a longer number would make
    // the unsigned subtraction below wrap round.
    const std::size_t width = std::max<std::size_t>(3, std::to_string(last).size());
    std::string digits = std::to_string(run);
    return std::string(width - digits.size(), '0') + digits + ".txt";
}

// The jury's answer to the input of run `run`.
std::string answer_of(const tools::CommandLine& line, std::int64_t run, const std::string& input) {
    const tools::JuryAnswer answer = tools::jury_answer(line.kit(), line.bin(), input, tools::time_limit(line.size()));
    // fail() ends the tool, so the return below is reached only with a usable answer. The run
    // number is put in front because a set can hold many runs.
    if (answer.trouble) fail("run " + std::to_string(run) + ": " + *answer.trouble);
    return answer.text;
}

// A file name of a stored set: digits, then ".txt".
bool is_test_name(const std::string& name) {
    // The first dot has to be where the digits stop. For 007.txt both positions are 3; a1.txt
    // fails as its first non-digit is at 0, and 007.a fails on the extension. The npos test
    // precedes substr(), which would throw on that position.
    const std::size_t dot = name.find('.');
    return dot > 0 && dot != std::string::npos && name.substr(dot) == ".txt" &&
           name.find_first_not_of("0123456789") == dot;
}

void refuse_a_folder_of_tests(const fs::path& folder) {
    std::error_code error;
    // With the error_code form a folder that cannot be opened gives an empty range instead of an
    // exception, so the error is looked at after the loop.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (is_test_name(entry.path().filename().string()))
            usage_error(folder.string() + " already holds tests (" + entry.path().filename().string() +
                        "); give --force to replace them");
    if (error) usage_error("cannot read the folder " + folder.string() + ": " + error.message());
}

// The folder in which a set is being made, removed whenever the tool exits
// before the set is in place (every failure ends in exit).
fs::path partial_set;

// Runs as an exit handler, where an exception would terminate the process; hence the error_code
// form of remove_all, whose result is ignored. After a successful run it clears away the emptied
// folder.
void remove_partial_set() {
    std::error_code error;
    if (!partial_set.empty()) fs::remove_all(partial_set, error);
}

// Makes every test in a fresh folder inside `folder`, then moves them into
// place, so that a failure leaves no part of the set behind.
void write_set(const tools::CommandLine& line, const fs::path& folder, std::int64_t first, std::int64_t last) {
    // The folder lies inside the target so that the later renames stay on one file system, as
    // rename() cannot cross to another. The process number keeps apart two runs that write into
    // the same folder at once, and is_test_name() does not match the name.
    partial_set = folder / (".suite-gen-" + std::to_string(getpid()));
    std::error_code error;
    fs::create_directory(partial_set, error);
    if (error) fail("cannot write into " + folder.string() + ": " + error.message());
    // Registered before the first test is made, so that a failing generator or solver, which ends
    // the tool through fail(), still has the partial folder removed.
    std::atexit(remove_partial_set);
    const bool answers = line.has("--answers");
    // Nothing enters `folder` during this loop. Tests and answers go to the partial folder, and
    // the moves start once the last of them has been written.
    for (std::int64_t run = first; run <= last; ++run) {
        const fs::path name = file_name(run, last);
        const std::string input = input_of(line, run);
        tools::write_file(partial_set / name, input);
        // The answer is made from the same `input` string that was just written, so the two files
        // of a pair belong together, also with --canonical.
        if (answers) tools::write_file(partial_set / tools::answer_file(name), answer_of(line, run, input));
    }
    for (std::int64_t run = first; run <= last; ++run) {
        const fs::path name = file_name(run, last);
        for (const fs::path& file : {name, tools::answer_file(name)}) {
            if (file != name && !answers) {
                // Without --answers an old answer of the same name would now sit beside a
                // different test, so it is removed. Where there is none, fs::remove reports no
                // error.
                fs::remove(folder / file, error);
            } else {
                // rename() replaces an existing file of that name, which is how --force overwrites
                // an older set.
                fs::rename(partial_set / file, folder / file, error);
            }
            if (error) fail("cannot move " + file.string() + " into " + folder.string() + ": " + error.message());
        }
    }
}

int generate(const tools::CommandLine& line) {
    line.no_operands_from(1);
    const std::int64_t first = line.count("--run", 1, 1);
    // Options that make sense only for a set are refused before any program is looked for or any
    // folder made.
    if (line.has("--count") && !line.has("--out")) usage_error("--count needs --out DIR");
    for (const char* option : {"--force", "--answers"})
        if (line.has(option) && !line.has("--out")) usage_error(std::string(option) + " needs --out DIR");
    // Checked up front, so that a missing writer or solver is reported before the work starts and
    // not in the middle of a set.
    tools::require_programs(line.bin(), line.kit().writers);
    if (line.has("--answers")) tools::require_programs(line.bin(), {line.kit().main_solver});
    if (!line.has("--out")) {
        std::cout << input_of(line, first);
        // Flushing forces the text out while its failure can still be seen; the stream's state
        // then decides between 0 and 1.
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    // Both ends are included: --run 5 --count 3 gives the runs 5, 6 and 7. Without --count the set
    // is the one run `first`.
    const std::int64_t last = first + line.count("--count", 1, 1) - 1;
    const fs::path folder = line.made_folder("--out");
    // Looked at before write_set() makes anything, so a refused folder keeps its contents as they
    // were.
    if (!line.has("--force")) refuse_a_folder_of_tests(folder);
    write_set(line, folder, first, last);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string text = help();
        // The flag beside each name tells whether the option takes a value: --seed does, --force
        // does not.
        return generate(tools::CommandLine(argc, argv, text,
                                           {{"--seed", true},
                                            {"--size", true},
                                            {"--run", true},
                                            {"--count", true},
                                            {"--out", true},
                                            {"--answers", false},
                                            {"--force", false},
                                            {"--canonical", false},
                                            {"--bin", true}}));
    } catch (const std::exception& error) {
        fail(error.what());
    }
}
