// suite-judge: runs any program on a task's tests under time, memory and
// output limits and judges each run by the task's checker against the jury's
// answer.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <fstream>

#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "tools/command_line.hpp"
#include "tools/file_reader.hpp"
#include "judge/merge.hpp"
#include "judge/reports.hpp"
#include "judge/test_set.hpp"
#include "judge/text.hpp"
#include "kit/validation.hpp"
#include "tools/keep.hpp"
#include "tools/pool.hpp"

namespace {

namespace fs = std::filesystem;

// The text is two raw literals joined around tools::task_sentence(). The defaults it states are
// kept in step by hand with the fallbacks in the code: 20 runs in tests_of; 2 s, 256 MiB, 64 MiB
// and 64 processes in limits_of; one job in judge_task. Change both places together.
std::string help() {
    return R"(Usage: suite-judge TASK [TESTS] [LIMITS] [REPORTS] [--jobs J] [--solutions DIR | -- COMMAND [ARG...]]
  or:  suite-judge --checker CMD --tests DIR [--answers-by CMD] ... [--solutions DIR | -- COMMAND [ARG...]]
  or:  suite-judge --package DIR [LIMITS] [REPORTS] [--jobs J] [--solutions DIR | -- COMMAND [ARG...]]
  or:  suite-judge --merge REPORT.json... [REPORTS]
Runs COMMAND (any program: a binary, a script, python3 sol.py) once per test,
in a sandbox, the test on standard input, and judges its standard output by
TASK's checker against the jury's answer. The tests are the files of DIR in name order (each
NAME.txt with its answer NAME.a when there is one, otherwise the answer made
by the task's main solver), or generated as suite-stress draws them.
With --solutions DIR, judges every executable of DIR's folders instead, each
against what its folder expects, and prints a table of solutions by tests;
with neither, judges the task's own solvers so.

A task of your own takes TASK's place: --checker CMD judges each output, and
the tests of --tests DIR are NAME.in (or NAME.txt) with NAME.ans (or NAME.a)
beside; or --package DIR, a folder in the problem package layout. A command
is its words separated by blanks, the first a program (a path, or on PATH).

)" + tools::task_sentence() +
           R"(

Verdicts:
  OK  accepted             WA  wrong answer        PE  presentation error
  TL  time limit           ML  memory limit        RE  runtime error: a status
  OL  output limit         FL  the checker failed      other than 0, or a signal
An FL is the preparer's fault: the test or its answer is wrong, not the run.

Tests:
  --tests DIR   the stored tests of DIR (NNN.txt, as suite-gen --out writes)
  --runs N      how many tests to generate instead (default 20)
  --seed S      their campaign's seed, a whole number (default 1)
  --size SIZE   small, medium or large tests (default small)

Limits, per run (see the README for what each measures and its blind spots):
  --time-limit S    processor time in seconds (default 2); a run is also
                    stopped after twice the limit and one second of wall time
  --memory-limit M  peak memory in MiB (default 256)
  --output-limit M  standard output in MiB (default 64)
  --processes N     processes and threads at once (default 64)

Sandbox: a run sees the system read-only, its command and the files its
arguments name read-only, and a scratch folder of its own; no tests, no
network, no other process, and nothing of it outlives its end (see the
README). The judge refuses to run where the kernel refuses the sandbox:
  --no-sandbox      run the programs without it, as the judge's own user,
                    in its view and environment; the reports say so

A task of your own:
  --checker CMD     CHECKER INPUT OUTPUT ANSWER, exiting 0 ok, 1 wrong answer,
                    2 presentation error, 3 fail (testlib's convention); run
                    outside the sandbox, at most 10 s an output
  --checker-exit-codes 42
                    the package format's instead: CHECKER INPUT ANSWER
                    FEEDBACK_DIR with the output on standard input, exiting
                    42 accepted or 43 wrong answer, its message in
                    FEEDBACK_DIR/judgemessage.txt (0, testlib's, is the default)
  --answers-by CMD  a reference solution: a test without an answer gets its
                    output, run in the sandbox like any solution (FL when
                    that run is not OK)
  --package DIR     data/sample/*.in and data/secret/*.in with their .ans,
                    the validator of output_validators/ (or exact tokens
                    without one), DIR/submissions as --solutions, and the
                    time limit of problem.yaml's limits (time_limit) unless
                    --time-limit gives one

Solutions:
  --solutions DIR   folders of executables named for what they expect:
      accepted               OK on every test
      wrong_answer           WA or PE on some test; otherwise OK
      time_limit_exceeded    TL on some test; otherwise OK
      run_time_error         RE on some test; otherwise OK
      memory_limit_exceeded  ML on some test; otherwise OK
  The task's own solvers are expected to be accepted, except those whose
  answer the task lets differ from the main solver's (OK or WA).

Reports, written when the runs end:
  --json FILE   every run: solution, test, verdict, times, memory, message
  --junit FILE  JUnit XML: a test case per solution and test, for CI
  --html FILE   one page: the limits, the summary and the table by verdict

Many machines (the README has the command lines with GNU parallel):
  --shard K/N   judge only the K-th of N shares of the table: its cells, row
                by row, are dealt out to the shards in turn; a shard writes
                the --json report (and no other) and exits 0 once it is
                written, whatever its runs got
  --merge REPORT.json...
                join the JSON reports of every shard of one campaign: the
                table, summary, reports and exit status of the campaign on
                one machine; reports of different campaigns (task, tests,
                limits, solutions) or a shard missing or given twice are a
                mistake

Options:
  --jobs J      runs at once (default 1: runs beside each other distort
                each other's times, so judge with one job where times matter)
  --bin DIR     where the task's programs are, for the jury's answers,
                writers and own solvers (default: the folder of suite-judge)
  --tasks       print the tasks, one a line, and exit (in place of TASK)
  --help        print this help and exit
  --version     print the version and exit

Output:
  For a COMMAND, a line per test: its name, the verdict, processor and wall
  time, peak memory and the checker's or the judge's message; then a summary:
    17 of 20 OK; WA on 003, 011; TL on 019; slowest OK 0.41 s on 017; peak 83.0 MiB on 003
  For a table, a row per solution and a cell per test (verdict and processor
  time; -- where a solver of the task refuses the test), then a line for
  each test whose checker failed and each solution not as expected, the time
  limit advice (the slowest accepted run; twice that, rounded up to whole
  seconds; whether each time_limit_exceeded solution runs past one and a
  half times that), and how many solutions are as expected.
  Before the last line, one saying how the runs were confined and measured.

Examples:
  suite-judge beams --runs 5 --time-limit 1 -- beams-loop
  suite-judge beams --tests tests --solutions solutions --html report.html
  suite-judge --checker ./check --tests tests --time-limit 1 -- ./sum
  suite-judge --package sum --json report.json

Exit status:
  0  every test is OK, or every solution is as expected
  1  a test is not, or a solution is not; or the judge could not judge (no
     sandbox, a fault of its own), with one line saying why
  2  a command-line mistake
)";
}

using judge::Test;

// What is judged: a task of the suite (its kit), or a preparer's own, given
// by a checker command or a package; how outputs are checked, and how a test
// without a stored answer gets one.
struct Task {
    std::string name;
    // Null for a preparer's own task, and tested throughout to tell the two kinds apart: only with
    // a kit are inputs validated, tests generated, the main solver asked for answers, or the
    // task's own solvers judged.
    const suite::Kit* kit = nullptr;
    tools::Checker check;
    std::optional<judge::Package> package = std::nullopt;
    std::optional<judge::Program> reference = std::nullopt;  // --answers-by
};

// A test read and made ready: its input, the jury's answer and the solvers of
// the suite that refuse it; or why every run on it fails before it starts.
struct Prepared {
    std::string input = {};
    std::string answer = {};
    // Compared with Solution::name in judge_all, so own_solvers must name each solution by the
    // bare solver name.
    std::vector<std::string> refusing = {};
    // Unlike a fault, this does not stop the judge: judge_run gives every run on the test an FL
    // with this message, and starts no program.
    std::optional<std::string> trouble = std::nullopt;
    std::optional<std::string> fault = std::nullopt;  // the judge's own, which stops it
    std::string digest = {};
};

// The judge's own files (generated tests, a checker's files), removed when the tool exits.
fs::path scratch;

// Runs as an exit handler, where an escaping exception would terminate the process, hence the
// error_code. The spawner may be forked after the handler is registered, but it leaves by _exit,
// which skips exit handlers, so it does not delete the folder under the judge.
void remove_scratch() {
    std::error_code error;
    if (!scratch.empty()) fs::remove_all(scratch, error);
}

// Makes the folder at the first call and returns the same one afterwards. Nothing locks `scratch`,
// so the first call has to come before work is handed to several jobs; task_of and tests_of, the
// callers, both run before prepare_all.
const fs::path& scratch_folder() {
    if (!scratch.empty()) return scratch;
    // mkdtemp writes the chosen name over the X's in place, so this has to be a mutable string of
    // our own.
    std::string pattern = (fs::temp_directory_path() / "suite-judge-XXXXXX").string();
    if (!mkdtemp(pattern.data())) fail("cannot make a folder in " + fs::temp_directory_path().string());
    scratch = pattern;
    // Reached once, since later calls return at the top, so the handler is registered a single
    // time.
    std::atexit(remove_scratch);
    return scratch;
}

// Pads with zeros so that generated tests sort by name in the order of their numbers up to 999: 7
// gives 007, 42 gives 042, and 1234 stays as it is.
std::string three_digits(std::int64_t number) {
    const std::string digits = std::to_string(number);
    // The sizes are unsigned, so without the comparison a four-digit number would make 3 - 4 wrap
    // round to a huge count of zeros.
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// A solution's command as its runs start it; a command-line mistake when there is no such program.
judge::Program program_of(const tools::CommandLine& line, const std::vector<std::string>& command) {
    try {
        judge::Program program = judge::program_of(command, !line.has("--no-sandbox"));
        // A request to the spawner travels as one message of at most 1 << 16 bytes, which holds
        // the path, every argument and the shown files. Checking here turns a command that is too
        // long into a mistake at the start instead of a failure in the middle of the judging.
        if (!judge::Spawner::fits(program)) line.mistake("the command is longer than a run takes (64 KiB)");
        return program;
    } catch (const std::runtime_error& error) {
        // No return follows, so this function relies on mistake() not coming back.
        line.mistake(error.what());
    }
}

// Settles how outputs are checked, in one of two ways: a suite task takes its kit's checker, and a
// preparer's own takes a command, a package's validator or the token comparison. Options that the
// chosen kind would ignore are refused, so that nobody believes they had an effect.
Task task_of(const tools::CommandLine& line) {
    if (line.suite_task()) {
        for (const char* option : {"--answers-by", "--checker-exit-codes"})
            if (line.has(option)) line.mistake(std::string(option) + " has no meaning for a task of the suite");
        // The checker holds the kit by reference, not a copy, so the kit has to outlive the Task
        // and every run judged with it.
        return {std::string(line.kit().task), &line.kit(),
                [&kit = line.kit()](const std::string& input, const std::string& output, const std::string& answer) {
                    return kit.check(input, output, answer);
                }};
    }
    // Without a suite task, an operand left on the line means that a TASK was named beside
    // --package or --checker.
    if (!line.files().empty())
        line.mistake("a TASK and " + std::string(line.has("--package") ? "--package" : "--checker") +
                     " exclude each other");
    for (const char* option : {"--runs", "--seed", "--size"})
        if (line.has(option)) line.mistake(std::string(option) + " has no meaning for a task of your own");
    Task task;
    if (line.has("--package")) {
        if (line.has("--checker") || line.has("--tests"))
            line.mistake(std::string(line.has("--checker") ? "--checker" : "--tests") +
                         " has no meaning with --package");
        try {
            task.package = judge::read_package(line.folder("--package"));
        } catch (const std::runtime_error& error) {
            line.mistake(error.what());
        }
        task.name = task.package->name;
    } else {
        // Only a kit can generate tests and a package brings its own, so a bare checker has to be
        // told where they are. tests_of counts on this: its generating branch calls line.kit()
        // without looking.
        if (!line.has("--tests")) line.mistake("--checker needs --tests");
        task.name = "checker";
    }
    // The package is dereferenced unchecked: a task of one's own comes with --checker or with
    // --package, so without the first there is a package. Its validator may still be empty, and
    // then the token checker is used below.
    const std::optional<std::vector<std::string>> command =
        line.has("--checker") ? std::optional(line.command("--checker")) : task.package->validator;
    const std::string codes = line.has("--checker-exit-codes") ? line.value("--checker-exit-codes") : "";
    if (!codes.empty() && codes != "0" && codes != "42")
        line.mistake("--checker-exit-codes is 0 (testlib's) or 42 (the package format's), not '" + codes + "'");
    // A package's validator follows the package convention without being told. A --checker command
    // follows testlib's unless --checker-exit-codes is 42.
    const tools::Convention convention = codes == "42" || (task.package && !line.has("--checker"))
                                             ? tools::Convention::package
                                             : tools::Convention::testlib;
    task.check = command ? tools::command_checker(*command, convention, scratch_folder()) : tools::token_checker();
    // Goes through the same program_of as the solutions, so a reference command that is too long
    // is also a mistake before any run.
    if (line.has("--answers-by")) task.reference = program_of(line, line.command("--answers-by"));
    return task;
}

// Takes the tests from the first source that applies: the package, then --tests, then generation.
// The order of the result matters, because tests are known by their index from here on: in the
// prepared list, in the rows of runs and in the shares.
std::vector<Test> tests_of(const tools::CommandLine& line, const Task& task) {
    std::vector<Test> tests;
    if (task.package) tests = task.package->tests;
    else if (line.has("--tests")) {
        try {
            tests = judge::stored_tests(line.folder("--tests"), task.kit ? judge::Naming::suite : judge::Naming::own);
        } catch (const std::runtime_error& error) {
            line.mistake(error.what());
        }
        if (tests.empty()) line.mistake("no test files in " + line.folder("--tests").string());
    } else {
        // Generated tests are numbered from 1, and the number is both the name and the run handed
        // to the generator: run 3 becomes test 003, written to 003.txt in the scratch folder. They
        // carry no stored answer, so prepare has the main solver make one.
        const std::int64_t runs = line.count("--runs", 1, 20);
        for (std::int64_t run = 1; run <= runs; ++run) {
            const Test test{three_digits(run), scratch_folder() / (three_digits(run) + ".txt"), std::nullopt};
            tools::write_file(test.file, tools::generated_input(tools::suite_subject(line.kit(), line.bin()),
                                                                line.seed(), line.size(), run));
            tests.push_back(test);
        }
    }
    // With a kit the main solver can fill any gap, and with --answers-by the reference can. With
    // neither, a missing answer is reported here, before a single run, rather than as an FL for
    // every solution on that test.
    if (!task.kit && !task.reference)
        for (const Test& test : tests)
            if (!test.answer)
                line.mistake("the test " + test.file.string() + " has no answer beside it, and no --answers-by");
    return tests;
}

// The reference solution's output, once its run ended well and the checker
// finds it ok against itself; otherwise why not.
tools::JuryAnswer reference_answer(const Task& task, judge::Spawner& spawner, const judge::Limits& limits,
                                   const std::string& input) {
    const judge::LimitedRun run = spawner.run(*task.reference, input, limits);
    // The output is passed both as the output and as the jury's answer, so the usual judgement
    // applies in full: limits, exit status and the checker. A reference that runs out of time
    // gives "the reference solution gets TL: ...", which prepare puts after "no jury answer: ".
    const judge::Judgement judged = judge::judgement_of(task.check, run, limits, input, run.out);
    if (judged.verdict != judge::Verdict::ok)
        return {"", "the reference solution gets " + std::string(judge::short_name(judged.verdict)) + ": " +
                        judged.message};
    return {run.out, std::nullopt};
}

// Reads the test; when a run in this shard needs it, validates it when the
// task is the suite's and takes its stored answer, the main solver's or the
// reference solution's.
Prepared prepare(const tools::CommandLine& line, const Task& task, judge::Spawner& spawner, const judge::Limits& limits,
                 const Test& test, bool needed) {
    tools::FileText input = tools::read_whole(test.file.string());
    // A test that cannot be read is trouble, not a fault: its runs become FL and the other tests
    // are still judged. The digest is then that of an empty input.
    if (input.trouble) return {.trouble = input.trouble, .digest = judge::digest_of("")};
    Prepared prepared{.input = std::move(input.text)};
    // Taken before the check of `needed`, so a shard with no run on this test still records which
    // input it saw.
    prepared.digest = judge::digest_of(prepared.input);
    // Stops short of validating and of making an answer, which may mean running a solver. That is
    // harmless, since judge_all skips the same cells by the same in_share test.
    if (!needed) return prepared;
    if (task.kit) {
        const suite::Verdict verdict = suite::validate(*task.kit, prepared.input, suite::Layout::any_whitespace);
        if (verdict.violation)
            return {.trouble = "not a valid test: " + suite::verdict_line(test.file.string(), verdict)};
        // A valid test may still be one that some solvers refuse; judge_all leaves those cells
        // empty when it judges the task's own solvers.
        prepared.refusing = suite::refusing_solvers(verdict);
    }
    // A stored answer wins over the main solver and over the reference, neither of which is then
    // run. If it cannot be read, its trouble is passed on and no other answer is tried.
    if (test.answer) {
        tools::FileText stored = tools::read_whole(test.answer->string());
        prepared.answer = std::move(stored.text);
        prepared.trouble = stored.trouble;
        return prepared;
    }
    // The two sources run under different limits: the main solver gets the suite's time limit for
    // large tests, whatever --time-limit says, while the reference solution runs under the same
    // limits as the solutions being judged.
    const tools::JuryAnswer made =
        task.kit ? tools::jury_answer(*task.kit, line.bin(), prepared.input, tools::time_limit(suite::Size::large))
                 : reference_answer(task, spawner, limits, prepared.input);
    prepared.answer = made.text;
    if (made.trouble) prepared.trouble = "no jury answer: " + *made.trouble;
    return prepared;
}

// Every test, made ready where a run of this shard's share needs it.
std::vector<Prepared> prepare_all(const tools::CommandLine& line, const Task& task, judge::Spawner& spawner,
                                  const judge::Results& results, const std::vector<Test>& tests, int jobs) {
    // Filled by appending, so prepared[t] belongs to tests[t] only because the results are handed
    // over in index order. judge_all looks tests up by that index.
    std::vector<Prepared> prepared;
    tools::run_in_order<Prepared>(
        std::ssize(tests), jobs,
        [&](std::int64_t index) {
            // The pool numbers its work from 1, the vectors from 0.
            const auto t = static_cast<std::size_t>(index - 1);
            const Test& test = tests[t];
            // A test is needed as soon as one solution's cell for it falls in this shard. Without
            // sharding, that is meant to be every test.
            bool needed = false;
            for (std::size_t s = 0; s < results.solutions.size(); ++s)
                needed = needed || judge::in_share(results, s, t);
            try {
                return prepare(line, task, spawner, results.limits, test, needed);
            } catch (const std::exception& error) {
                // The exception is carried as a value to the collecting function, which sees it in
                // test order and stops there, so the fault reported is that of the earliest
                // failing test.
                return Prepared{.fault = "preparing test " + test.name + ": " + error.what()};
            }
        },
        [&](std::int64_t, Prepared& result) {
            prepared.push_back(std::move(result));
            return !prepared.back().fault;
        });
    // Collecting stops at the first fault, so a fault can only be in the last element. back()
    // needs at least one test to have been prepared.
    if (prepared.back().fault) fail(*prepared.back().fault);
    return prepared;
}

// The test for a regular file comes first because folders usually carry the execute bit too. Links
// are followed, so a link to an executable counts.
bool runnable(const fs::path& path) { return fs::is_regular_file(path) && access(path.c_str(), X_OK) == 0; }

// The executables of a solutions folder, each with the expectation its folder names.
std::vector<judge::Solution> solutions_in(const tools::CommandLine& line, const fs::path& root) {
    std::error_code error;
    std::vector<judge::Solution> solutions;
    for (const auto& folder : fs::directory_iterator(root, error)) {
        // Files lying directly in the root are passed over without a word; only those inside a
        // named folder are solutions.
        if (!folder.is_directory()) continue;
        const std::string name = folder.path().filename().string();
        // An unknown folder name is a mistake, not something to skip: otherwise a misspelt
        // wrong_answer would drop its solutions from the table unnoticed.
        const judge::Expectation* expectation = judge::expectation_named(name);
        if (!expectation)
            line.mistake("the folder " + folder.path().string() +
                         " names no expectation (accepted, wrong_answer, time_limit_exceeded, run_time_error, "
                         "memory_limit_exceeded)");
        for (const auto& file : fs::directory_iterator(folder.path(), error)) {
            // The name keeps the folder, as in accepted/sum, so files of the same name in two
            // folders stay apart. The command uses the absolute path, which means the same file
            // whatever the working directory. A file without the execute bit gets a warning, and a
            // nested folder is skipped silently.
            if (runnable(file.path()))
                solutions.push_back({name + "/" + file.path().filename().string(),
                                     program_of(line, {fs::absolute(file.path()).string()}), expectation});
            else if (!file.is_directory())
                std::cerr << "suite-judge: warning: " << file.path().string() << " is not executable: not judged\n";
        }
    }
    if (error) line.mistake("cannot read the folder " + root.string() + ": " + error.message());
    if (solutions.empty()) line.mistake("no executable solutions in " + root.string());
    // The position of the solution's folder in the list of expectations, so the table groups rows
    // in that order and not alphabetically.
    auto rank = [](const judge::Solution& solution) {
        const auto& folders = judge::expectation_folders();
        return std::find_if(folders.begin(), folders.end(),
                            [&](const judge::Expectation& e) { return e.name == solution.expectation->name; }) -
               folders.begin();
    };
    // A directory is listed in no particular order, which may differ between machines. Shares are
    // dealt by row and column index, so every shard has to arrive at the same order of rows;
    // otherwise some cells would be judged twice and others not at all.
    std::sort(solutions.begin(), solutions.end(), [&](const judge::Solution& a, const judge::Solution& b) {
        return std::pair(rank(a), a.name) < std::pair(rank(b), b.name);
    });
    return solutions;
}

// The task's own solvers, each with the expectation its kit gives it.
std::vector<judge::Solution> own_solvers(const tools::CommandLine& line) {
    const suite::Kit& kit = line.kit();
    // Checked before anything runs, so that a solver that was not built is reported at once.
    tools::require_programs(line.bin(), kit.solvers);
    std::vector<judge::Solution> solutions;
    for (const std::string& solver : kit.solvers) {
        // Solvers whose answers may differ from the main solver's are allowed WA as well as OK;
        // the rest have to be accepted.
        const bool differs = std::find(kit.may_differ.begin(), kit.may_differ.end(), solver) != kit.may_differ.end();
        solutions.push_back({solver, program_of(line, {(line.bin() / solver).string()}),
                             differs ? &judge::may_differ() : &judge::accepted()});
    }
    return solutions;
}

// Picks what to judge by precedence: a COMMAND, then --solutions, then the package's submissions,
// then the task's own solvers. So --solutions replaces a package's submissions rather than adding
// to them. A COMMAND is expected to be accepted.
std::vector<judge::Solution> solutions_of(const tools::CommandLine& line, const Task& task,
                                          const std::vector<std::string>& command) {
    if (!command.empty()) {
        if (line.has("--solutions")) line.mistake("--solutions and a COMMAND exclude each other");
        // The words joined by blanks, for display only: python3 and sol.py give "python3 sol.py".
        // The program itself is built from the separate words, so an argument that contains a
        // blank stays whole.
        std::string name;
        for (const std::string& word : command) name += (name.empty() ? "" : " ") + word;
        return {{name, program_of(line, command), &judge::accepted()}};
    }
    if (line.has("--solutions")) return solutions_in(line, line.folder("--solutions"));
    if (task.package) return solutions_in(line, task.package->submissions);
    if (!task.kit) line.mistake("nothing to judge: give --solutions or a COMMAND");
    return own_solvers(line);
}

// Also tells, through time_source, where the time limit came from, which is kept in the results
// beside the limit.
judge::Limits limits_of(const tools::CommandLine& line, const Task& task, std::string& time_source) {
    auto mebibytes_of = [&](std::string_view option, std::int64_t fallback) {
        // Beyond 2^40 MiB a byte count would overflow.
        const std::int64_t mib = line.count(option, 1, fallback);
        // The largest value let through, 2^40 MiB, is 2^60 bytes, which fits in 63 bits and leaves
        // room for the extra byte that Spawner::run adds to the output limit. The default of 256
        // MiB becomes 268435456.
        if (mib > (std::int64_t{1} << 40)) line.mistake(std::string(option) + " is above 2^40 MiB");
        return mib << 20;
    };
    const std::optional<double> stated = task.package ? task.package->time_limit : std::nullopt;
    // The option beats the package's time limit, which beats the default of 2 s. time_source below
    // follows the same order and has to change with it.
    const double seconds = line.seconds("--time-limit", stated.value_or(2));
    // Applies to a package's limit as well. It also bounds the wall-clock deadline of twice the
    // limit and one second, at most 172801 s, which Spawner::run converts to clock ticks.
    if (seconds > 86400) line.mistake("--time-limit is above a day");
    time_source = line.has("--time-limit") ? "--time-limit" : stated ? "problem.yaml" : "the default";
    const std::int64_t processes = line.count("--processes", 1, 64);
    if (processes > 65536) line.mistake("--processes is above 65536");
    // Filled by position: time, memory, output, processes. The last three are whole numbers of the
    // same type, so swapping two of them would still compile.
    return {seconds, mebibytes_of("--memory-limit", 256), mebibytes_of("--output-limit", 64), processes};
}

// A report file, checked before any run so that a path that cannot be written
// is a command-line mistake, and opened only to be written.
struct Report {
    std::string_view option;
    // One of judge::write_json, write_junit and write_html; all share this signature, so
    // write_reports can treat them alike.
    void (*write)(std::ostream&, const judge::Results&);
    std::string path;
};

// Answers without creating or truncating anything, so a report from an earlier campaign survives
// if this one stops early. The answer can go stale during the runs, so write_reports checks the
// stream again.
bool writable(const fs::path& path) {
    std::error_code error;
    if (fs::exists(path, error)) return !fs::is_directory(path, error) && access(path.c_str(), W_OK) == 0;
    // A bare file name such as report.html has no parent path, and access() on an empty path would
    // fail, so the current folder stands in. A new file needs both the write and the search
    // permission on its folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

// A shard has only part of the table, so it writes just the JSON that --merge joins; the other
// formats are refused here and written by the merge, which passes false for `shard`.
std::vector<Report> reports_of(const tools::CommandLine& line, bool shard) {
    if (shard && !line.has("--json")) line.mistake("--shard needs --json, the report that --merge joins");
    for (const char* option : {"--junit", "--html"})
        if (shard && line.has(option))
            line.mistake(std::string(option) + " is written by --merge, from the reports of every shard");
    std::vector<Report> reports;
    using Writer = void (*)(std::ostream&, const judge::Results&);
    for (auto [option, write] : {std::pair<std::string_view, Writer>{"--json", judge::write_json},
                                 {"--junit", judge::write_junit},
                                 {"--html", judge::write_html}}) {
        if (!line.has(option)) continue;
        const std::string path = line.value(option);
        if (!writable(path)) line.mistake("cannot write " + path + " (" + std::string(option) + ")");
        reports.push_back({option, write, path});
    }
    return reports;
}

void write_reports(const std::vector<Report>& reports, const judge::Results& results) {
    for (const Report& report : reports) {
        std::ofstream file(report.path);
        report.write(file, results);
        // Closed before the check because the last bytes may still be in the buffer: a full disk
        // can show only when they are flushed, and close() then sets the stream's failure state.
        file.close();
        if (!file) fail("cannot write " + report.path);
    }
}

// The table (for solutions) and the summary printed, the reports written;
// the status.
int finish(const judge::Results& results, const std::vector<Report>& reports) {
    // With one command the lines per test have been printed already, by judge_all or by merge, so
    // the table is left out.
    if (!results.one_command) std::cout << judge::verdict_table(results) << '\n';
    for (const std::string& summary_line : judge::summary(results)) std::cout << summary_line << '\n';
    write_reports(reports, results);
    // Whether the solutions are as expected is for the merge of every shard to say.
    return results.shard || judge::all_as_expected(results) ? 0 : 1;
}

judge::Judged judge_run(const Task& task, judge::Spawner& spawner, const judge::Solution& solution,
                        const judge::Limits& limits, const Prepared& prepared) {
    // A test in trouble never reaches the spawner: every solution gets an FL with the test's
    // message and an empty run.
    if (prepared.trouble) return {{judge::Verdict::fail, *prepared.trouble}, {}, false};
    judge::LimitedRun run = spawner.run(solution.program, prepared.input, limits);
    // Has to come before the run is moved into the result, since the judgement reads its output
    // and figures.
    judge::Judgement judgement = judge::judgement_of(task.check, run, limits, prepared.input, prepared.answer);
    return {std::move(judgement), std::move(run)};
}

// A run judged, not made (a solver that refuses the test), or the judge's own
// fault, which stops it.
struct Outcome {
    // Both fields empty is a third case: the cell belongs to another shard or the solver refuses
    // the test. It is stored as an empty cell and prints no line.
    std::optional<judge::Judged> judged = std::nullopt;
    std::optional<std::string> fault = std::nullopt;
};

// Every solution on every test, solution by solution; a line per test as it
// ends when one command is judged. A fault of the judge ends it with its own
// line, and no verdict for the runs from there on.
void judge_all(const Task& task, judge::Results& results, const std::vector<Test>& tests,
               const std::vector<Prepared>& prepared, int jobs, judge::Spawner& spawner, bool own) {
    const auto count = static_cast<std::int64_t>(tests.size());
    // Sized in full before the runs, so each result is stored by its row and column, and the cells
    // nobody judged stay empty.
    results.runs.assign(results.solutions.size(), std::vector<std::optional<judge::Judged>>(tests.size()));
    std::optional<std::string> fault;
    tools::run_in_order<Outcome>(
        count * std::ssize(results.solutions), jobs,
        [&](std::int64_t index) -> Outcome {
            // Cells are numbered from 1, row by row. With 5 tests, index 8 gives s = 7 / 5 = 1 and
            // t = 7 % 5 = 2: the second solution on the third test. The collecting function below
            // decodes the index the same way, and the two have to agree.
            const auto s = static_cast<std::size_t>((index - 1) / count),
                       t = static_cast<std::size_t>((index - 1) % count);
            const judge::Solution& solution = results.solutions[s];
            const std::vector<std::string>& refusing = prepared[t].refusing;
            if (!judge::in_share(results, s, t)) return {};
            // The `own` flag matters because a COMMAND can bear a solver's name: `suite-judge
            // beams -- beams-loop` is run on every test, even on one that the solver of that name
            // refuses.
            if (own && std::find(refusing.begin(), refusing.end(), solution.name) != refusing.end()) return {};
            try {
                return {judge_run(task, spawner, solution, results.limits, prepared[t])};
            } catch (const std::exception& error) {
                // Kept as a value so that the collecting function meets it in its turn, after the
                // results of the earlier cells have been stored and printed.
                return {.fault = "judging " + solution.name + " on test " + tests[t].name + ": " + error.what()};
            }
        },
        [&](std::int64_t index, Outcome& outcome) {
            const auto s = static_cast<std::size_t>((index - 1) / count),
                       t = static_cast<std::size_t>((index - 1) % count);
            if (outcome.fault) {
                // Only noted here, and returning false ends the collecting; the message is given
                // once run_in_order has returned.
                fault = outcome.fault;
                return false;
            }
            // Printed before the result is moved into the table below. std::endl flushes each
            // line, so progress shows at once even through a pipe.
            if (results.one_command && outcome.judged)
                std::cout << judge::test_line(tests[t].name, *outcome.judged) << std::endl;
            results.runs[s][t] = std::move(outcome.judged);
            return true;
        });
    if (fault) fail(*fault);
}

// The order matters: the command line, limits, solutions and report paths are checked first, so
// mistakes cost nothing; then the spawner is forked; only then are tests generated, prepared and
// judged, which may use several jobs.
int judge_task(const tools::CommandLine& line, const std::vector<std::string>& command) {
    if (line.suite_task()) line.no_operands_from(1);
    if (line.has("--tests"))
        for (const char* option : {"--runs", "--seed", "--size"})
            if (line.has(option)) line.mistake(std::string(option) + " has no meaning with --tests");
    // Has to outlive the runs: every judgement calls its checker, and preparing may use its
    // reference program.
    const Task task = task_of(line);
    judge::Results results;
    results.task = task.name;
    results.limits = limits_of(line, task, results.time_source);
    results.solutions = solutions_of(line, task, command);
    results.one_command = !command.empty();
    if (task.kit) {
        // The main solver is required even if every test has a stored answer; the writers only
        // when tests are to be generated.
        tools::require_programs(line.bin(), {task.kit->main_solver});
        if (!line.has("--tests")) tools::require_programs(line.bin(), task.kit->writers);
    }
    const int jobs = static_cast<int>(line.count("--jobs", 1, 1));
    results.shard = line.shard();
    const std::vector<Report> reports = reports_of(line, results.shard.has_value());
    // Forked while this process is small and has one thread.
    std::optional<judge::Spawner> spawner;
    try {
        // The constructor waits for the spawner's first message, so a kernel that refuses the
        // sandbox is found out here, before any test is made. The spawner then lives until this
        // function returns, and its destructor ends it.
        spawner.emplace(!line.has("--no-sandbox"));
    } catch (const std::runtime_error& error) {
        fail(std::string("cannot make the sandbox: ") + error.what() + "; --no-sandbox judges without one");
    }
    results.measure = spawner->measure();
    const std::vector<Test> tests = tests_of(line, task);
    for (const Test& test : tests) results.tests.push_back(test.name);
    // Reads the limits, the solutions and the shard from `results`, so those have to be filled in
    // by now.
    const std::vector<Prepared> prepared = prepare_all(line, task, *spawner, results, tests, jobs);
    for (const Prepared& test : prepared) results.digests.push_back(test.digest);
    // The last argument is true only when the solutions came from own_solvers: a suite task with
    // neither a COMMAND nor --solutions.
    judge_all(task, results, tests, prepared, jobs, *spawner, task.kit && command.empty() && !line.has("--solutions"));
    return finish(results, reports);
}

// The reports of a campaign's shards joined: the text, reports and status
// the campaign would have had on one machine.
int merge(const tools::CommandLine& line, const std::vector<std::string>& command) {
    // These settings are fixed by the reports being joined, so giving one again is a mistake and
    // not an override.
    for (const char* option : {"--tests", "--runs", "--seed", "--size", "--time-limit", "--memory-limit",
                               "--output-limit", "--processes", "--no-sandbox", "--jobs", "--solutions", "--checker",
                               "--checker-exit-codes", "--answers-by", "--package", "--shard"})
        if (line.has(option)) line.mistake(std::string(option) + " has no meaning with --merge");
    if (!command.empty()) line.mistake("a COMMAND has no meaning with --merge");
    if (line.files().empty()) line.mistake("--merge needs the JSON reports of every shard");
    // Not a shard, so all three formats are allowed and --json is optional.
    const std::vector<Report> reports = reports_of(line, false);
    judge::Results results;
    try {
        results = judge::merge_reports({line.files().begin(), line.files().end()});
    } catch (const std::runtime_error& error) {
        // Reports that do not fit together are the caller's mistake, so this ends as a usage error
        // and not as a failure of the judge.
        usage_error(error.what());
    }
    // A single command has only row 0. The cells are dereferenced unchecked, which holds only if
    // merge_reports has filled every one of them.
    if (results.one_command)
        for (std::size_t t = 0; t < results.tests.size(); ++t)
            std::cout << judge::test_line(results.tests[t], *results.runs[0][t]) << '\n';
    // The same ending as a campaign on one machine. The status reflects the verdicts only if the
    // merged results carry no shard; with one, finish would return 0 whatever they are.
    return finish(results, reports);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The command follows the first "--", taken as it stands.
        int own = 1;
        while (own < argc && std::string_view(argv[own]) != "--") ++own;
        // For `suite-judge beams -- ./sum x`, own is 2 and the command is ./sum and x. Without a
        // "--", own equals argc, and the min keeps the start from passing the end, so the command
        // is empty.
        const std::vector<std::string> command(argv + std::min(own + 1, argc), argv + argc);
        const std::string text = help();
        // Gets own in place of argc, so words after the "--" are never read as options of the
        // judge, even --jobs. The flag beside each option says whether it takes a value; --merge
        // takes none, as its reports are read as operands. The last list holds the options that
        // may stand in place of TASK.
        const tools::CommandLine line(own, argv, text,
                                      {{"--tests", true},
                                       {"--runs", true},
                                       {"--seed", true},
                                       {"--size", true},
                                       {"--time-limit", true},
                                       {"--memory-limit", true},
                                       {"--output-limit", true},
                                       {"--processes", true},
                                       {"--no-sandbox", false},
                                       {"--jobs", true},
                                       {"--solutions", true},
                                       {"--json", true},
                                       {"--junit", true},
                                       {"--html", true},
                                       {"--bin", true},
                                       {"--checker", true},
                                       {"--checker-exit-codes", true},
                                       {"--answers-by", true},
                                       {"--package", true},
                                       {"--shard", true},
                                       {"--merge", false}},
                                      {"--checker", "--package", "--merge"});
        // Tells a "--" with nothing after it from no "--" at all, which is allowed and means
        // judging a set of solutions.
        if (own < argc && command.empty()) line.mistake("expected a COMMAND after --");
        return line.has("--merge") ? merge(line, command) : judge_task(line, command);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise take it and print
        // the library's own wording.
        fail("out of memory");
    } catch (const std::exception& error) {
        fail(error.what());
    }
}
