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
#include <map>

#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "tools/command_line.hpp"
#include "tools/file_reader.hpp"
#include "tools/judging.hpp"
#include "tools/keep.hpp"
#include "tools/pool.hpp"

namespace {

namespace fs = std::filesystem;

// Defaults named here, such as 2 s, 256 MiB, 64 MiB and 20 runs, are set separately in
// limits_of(), generated_tests() and judge_all(), and the two have to agree.
std::string help() {
    return R"(Usage: suite-judge TASK [--tests DIR | --runs N --seed S --size SIZE] [LIMITS] [--jobs J] -- COMMAND [ARG...]
Runs COMMAND (any program: a binary, a script, python3 sol.py) once per test,
the test on standard input, and judges its standard output by TASK's checker
against the jury's answer. The tests are the files of DIR in name order (each
NAME.txt with its answer NAME.a when there is one, otherwise the answer made
by the task's main solver), or generated as suite-stress draws them.

)" + tools::task_sentence() +
           R"(

Verdicts:
  OK  accepted             WA  wrong answer        PE  presentation error
  TL  time limit           ML  memory limit        RE  runtime error: a status
  OL  output limit         FL  the checker failed      other than 0, or a signal
An FL is the preparer's fault: the test or its answer is wrong, not the run.

Limits, per run (see the README for what each measures and its blind spots):
  --time-limit S    processor time in seconds (default 2); a run is also
                    stopped after twice the limit and one second of wall time
  --memory-limit M  peak resident memory in MiB (default 256)
  --output-limit M  standard output in MiB (default 64)

Options:
  --tests DIR   the stored tests of DIR (NNN.txt, as suite-gen --out writes)
  --runs N      how many tests to generate instead (default 20)
  --seed S      their campaign's seed, a whole number (default 1)
  --size SIZE   small, medium or large tests (default small)
  --jobs J      tests run at once (default 1: runs beside each other distort
                each other's times, so judge with one job where times matter)
  --bin DIR     where the task's programs are, for the jury's answers and
                writers (default: the folder of suite-judge)
  --tasks       print the tasks, one a line, and exit (in place of TASK)
  --help        print this help and exit
  --version     print the version and exit

Output:
  A line per test: its name, the verdict, processor and wall time, peak
  memory and the checker's or the judge's message; then a summary line:
    17 of 20 OK; WA on 003, 011; TL on 019; slowest OK 0.41 s on 017; peak 83.0 MiB on 003

Example:
  suite-judge beams --runs 5 --time-limit 1 -- beams-loop

Exit status:
  0  every test is OK
  1  a test is not
  2  a command-line mistake
)";
}

// One test to run, either found in a folder or generated. An empty `answer` tells answer_to() to
// have the main solver make one.
struct Test {
    std::string name;  // "007"
    fs::path file;
    std::optional<fs::path> answer;  // stored beside it
};

// The result for one test. `run` is value-initialised when the test failed before COMMAND was
// started, so its figures are then no measurement.
struct Judged {
    tools::Judgement judgement;
    tools::LimitedRun run;
};

// The folder of generated tests, removed when the tool exits.
fs::path scratch;

// An exit handler, so errors are swallowed and not thrown. `scratch` is set only for generated
// tests.
void remove_scratch() {
    std::error_code error;
    if (!scratch.empty()) fs::remove_all(scratch, error);
}

// Pads to three digits and leaves longer numbers alone: 7 becomes 007 and 1234 stays 1234. The
// size is compared first because the unsigned subtraction would wrap round for four digits or
// more.
std::string three_digits(std::int64_t number) {
    const std::string digits = std::to_string(number);
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// Takes each regular file that is not an answer file as a test, whatever its extension, and pairs
// it with its answer if that exists. Subfolders are not entered.
std::vector<Test> stored_tests(const tools::CommandLine& line) {
    const fs::path folder = line.folder("--tests");
    std::vector<Test> tests;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && !tools::is_answer_file(entry.path())) {
            const fs::path answer = tools::answer_file(entry.path());
            tests.push_back({entry.path().stem().string(), entry.path(),
                             fs::exists(answer) ? std::optional(answer) : std::nullopt});
        }
    if (error) line.mistake("cannot read the folder " + folder.string() + ": " + error.message());
    // An empty list must not get further, because summary_line() reads the first result without
    // asking whether there is one.
    if (tests.empty()) line.mistake("no test files in " + folder.string());
    // Directory order is unspecified, so sorting makes the output repeatable. Names compare as
    // text: 009.txt comes before 010.txt, but 10.txt would come before 9.txt.
    std::sort(tests.begin(), tests.end(), [](const Test& a, const Test& b) { return a.file < b.file; });
    return tests;
}

std::vector<Test> generated_tests(const tools::CommandLine& line) {
    // mkdtemp() replaces the six X characters in place, so it needs a writable string, which holds
    // the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "suite-judge-XXXXXX").string();
    if (!mkdtemp(pattern.data())) fail("cannot make a folder for the tests in " + fs::temp_directory_path().string());
    scratch = pattern;
    // Registered as soon as the folder exists, so that it is also removed when making one of the
    // tests fails.
    std::atexit(remove_scratch);
    std::vector<Test> tests;
    const std::int64_t runs = line.count("--runs", 1, 20);
    for (std::int64_t run = 1; run <= runs; ++run) {
        const Test test{three_digits(run), scratch / (three_digits(run) + ".txt"), std::nullopt};
        // All tests are written before the first is judged, so their making does not overlap with
        // the timed runs.
        tools::write_file(test.file, tools::generated_input(line.kit(), line.seed(), line.size(), run, line.bin()));
        tests.push_back(test);
    }
    return tests;
}

// The answer stored beside the test, or the main solver's; nullopt with the reason when neither is there.
std::pair<std::string, std::optional<std::string>> answer_to(const tools::CommandLine& line, const Test& test,
                                                             const std::string& input) {
    // A stored answer takes precedence. If it cannot be read, that is reported, and the solver is
    // not asked in its place.
    if (test.answer) {
        tools::FileText stored = tools::read_whole(test.answer->string());
        return {std::move(stored.text), stored.trouble};
    }
    // The solver gets the time limit of large tests whatever --size says, since a stored test
    // carries no size.
    const tools::JuryAnswer made =
        tools::jury_answer(line.kit(), line.bin(), input, tools::time_limit(suite::Size::large));
    return {made.text, made.trouble ? std::optional("no jury answer: " + *made.trouble) : std::nullopt};
}

// Input and answer are obtained before COMMAND is started. If either is not to be had, the verdict
// is fail, and the program is not run on a test that could not be judged.
Judged judge_test(const tools::CommandLine& line, tools::Spawner& spawner, const std::vector<std::string>& command,
                  const tools::Limits& limits, const Test& test) {
    tools::FileText input = tools::read_whole(test.file.string());
    if (input.trouble) return {{tools::Verdict::fail, *input.trouble}, {}};
    auto [answer, trouble] = answer_to(line, test, input.text);
    if (trouble) return {{tools::Verdict::fail, *trouble}, {}};
    // The program gets the test as a file, while the checker below gets the text read above, so
    // the file must not change in between.
    tools::LimitedRun run = spawner.run(command, test.file, limits);
    tools::Judgement judgement = tools::judge(line.kit(), run, limits, input.text, answer);
    return {std::move(judgement), std::move(run)};
}

std::string test_line(const Test& test, const Judged& judged) {
    // The widths line up the columns for ordinary values. They are minimum widths, so a large
    // figure takes more room, and snprintf cuts the text at the buffer's end instead of writing
    // past it.
    char figures[96];
    std::snprintf(figures, sizeof figures, "%-2s %7.2f s %7.2f s %10s  ",
                  std::string(tools::short_name(judged.judgement.verdict)).c_str(), judged.run.cpu_seconds,
                  judged.run.wall_seconds, tools::mebibytes(1024 * static_cast<double>(judged.run.peak_kib)).c_str());
    return test.name + " " + figures + judged.judgement.message;
}

// "17 of 20 OK; WA on 003, 011; TL on 019; slowest OK 0.41 s on 017; peak 83.0 MiB on 003"
std::string summary_line(const std::vector<Test>& tests, const std::vector<Judged>& judged) {
    // The map groups names by verdict. Groups come out in the order of the enumerators, and names
    // within a group in test order.
    std::map<tools::Verdict, std::vector<std::string>> names;
    // `slowest` starts one past the last index, which stands for "no OK run yet". `peak` can start
    // at 0 because there is at least one result.
    std::size_t slowest = judged.size(), peak = 0;
    for (std::size_t k = 0; k < judged.size(); ++k) {
        const tools::Verdict verdict = judged[k].judgement.verdict;
        names[verdict].push_back(tests[k].name);
        // Only OK runs compete for the slowest. The comparison is strict, so a tie keeps the
        // earlier test: with 0.30, 0.41 and 0.41 s the second is named.
        if (verdict == tools::Verdict::ok &&
            (slowest == judged.size() || judged[k].run.cpu_seconds > judged[slowest].run.cpu_seconds))
            slowest = k;
        // Unlike the slowest time, the peak is taken over all runs, whatever their verdict.
        if (judged[k].run.peak_kib > judged[peak].run.peak_kib) peak = k;
    }
    // Indexing with ok adds an empty entry when no run was OK, which gives the 0; the loop below
    // skips that entry.
    std::string line = std::to_string(names[tools::Verdict::ok].size()) + " of " + std::to_string(tests.size()) + " OK";
    for (const auto& [verdict, list] : names) {
        if (verdict == tools::Verdict::ok) continue;
        line += "; " + std::string(tools::short_name(verdict)) + " on ";
        for (std::size_t k = 0; k < list.size(); ++k) line += (k ? ", " : "") + list[k];
    }
    char figures[64];
    // This part is left out when no run was OK, as `slowest` then points past the end.
    if (slowest < judged.size()) {
        std::snprintf(figures, sizeof figures, "%.2f s", judged[slowest].run.cpu_seconds);
        line += "; slowest OK " + std::string(figures) + " on " + tests[slowest].name;
    }
    return line + "; peak " + tools::mebibytes(1024 * static_cast<double>(judged[peak].run.peak_kib)) + " on " +
           tests[peak].name;
}

// COMMAND's program as the spawner will find it: a path, or a name on PATH.
void require_command(const tools::CommandLine& line, const std::string& program) {
    // The execute bit alone is not enough, since directories have it too, so the path must also be
    // a regular file.
    auto runnable = [](const fs::path& path) { return fs::is_regular_file(path) && access(path.c_str(), X_OK) == 0; };
    // A name with a slash is taken as a path and not looked up on PATH, as the exec functions and
    // shells do.
    if (program.find('/') != std::string::npos) {
        if (!runnable(program)) line.mistake("cannot run " + program + ": no executable file");
        return;
    }
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    // Takes one folder per turn. For "/usr/bin:/bin" the first colon is at 8, so 9 characters are
    // dropped and "/bin" is left; with no further colon, min() limits both the part and the
    // removal to what remains, and the loop ends.
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        if (runnable(fs::path(folders.substr(0, colon)) / program)) return;
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    line.mistake("cannot find the program " + program + " on PATH");
}

tools::Limits limits_of(const tools::CommandLine& line) {
    auto mebibytes_of = [&](std::string_view option, std::int64_t fallback) {
        // Beyond 2^40 MiB a byte count would overflow.
        const std::int64_t mib = line.count(option, 1, fallback);
        if (mib > (std::int64_t{1} << 40)) line.mistake(std::string(option) + " is above 2^40 MiB");
        // Shifting by 20 turns MiB into bytes: 256 gives 268435456. The largest value let through,
        // 2^40, gives 2^60, which fits a signed 64-bit number.
        return mib << 20;
    };
    const double seconds = line.seconds("--time-limit", 2);
    if (seconds > 86400) line.mistake("--time-limit is above a day");
    return {seconds, mebibytes_of("--memory-limit", 256), mebibytes_of("--output-limit", 64)};
}

// Options, command and needed programs are checked before tests are read or made, so a mistake is
// reported without waiting for that work.
int judge_all(const tools::CommandLine& line, const std::vector<std::string>& command) {
    line.no_operands_from(1);
    // Options for generated tests are refused beside --tests instead of being ignored, so nobody
    // believes they had an effect.
    if (line.has("--tests"))
        for (const char* option : {"--runs", "--seed", "--size"})
            if (line.has(option)) line.mistake(std::string(option) + " has no meaning with --tests");
    require_command(line, command[0]);
    // Needed with --tests as well, since a stored test may have no answer beside it. Writers are
    // asked for only when tests are generated.
    tools::require_programs(line.bin(), {line.kit().main_solver});
    if (!line.has("--tests")) tools::require_programs(line.bin(), line.kit().writers);
    const tools::Limits limits = limits_of(line);
    const int jobs = static_cast<int>(line.count("--jobs", 1, 1));
    // Forked while this process is small and has one thread.
    tools::Spawner spawner;
    const std::vector<Test> tests = line.has("--tests") ? stored_tests(line) : generated_tests(line);
    std::vector<Judged> judged;
    // Indices run from 1, hence the `index - 1` in both callbacks. summary_line() pairs judged[k]
    // with tests[k], so the second callback has to receive the results in test order.
    tools::run_in_order<Judged>(
        static_cast<std::int64_t>(tests.size()), jobs,
        [&](std::int64_t index) {
            // An exception on one test becomes that test's fail verdict, so the others are still
            // judged and the summary still appears.
            try {
                return judge_test(line, spawner, command, limits, tests[static_cast<std::size_t>(index - 1)]);
            } catch (const std::exception& error) {
                return Judged{{tools::Verdict::fail, error.what()}, {}};
            }
        },
        [&](std::int64_t index, Judged& result) {
            // Printed before the move below, which empties the result. std::endl flushes, so each
            // line can be seen while later tests are running.
            std::cout << test_line(tests[static_cast<std::size_t>(index - 1)], result) << std::endl;
            judged.push_back(std::move(result));
            return true;
        });
    std::cout << summary_line(tests, judged) << std::endl;
    // A fail counts like any other verdict that is not OK, so a broken test or a missing answer
    // also gives status 1.
    const bool all_ok = std::all_of(judged.begin(), judged.end(),
                                    [](const Judged& j) { return j.judgement.verdict == tools::Verdict::ok; });
    return all_ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The command follows the first "--", taken as it stands.
        int own = 1;
        while (own < argc && std::string_view(argv[own]) != "--") ++own;
        // For "suite-judge beams -- prog -x" `own` is 2 and the command is prog and -x. Without
        // "--" `own` equals argc, and min() keeps the start within argv, which leaves the command
        // empty.
        const std::vector<std::string> command(argv + std::min(own + 1, argc), argv + argc);
        const std::string text = help();
        // `own` is passed as the argument count, so parsing stops before "--" and COMMAND's
        // options are not mistaken for the tool's own.
        const tools::CommandLine line(own, argv, text,
                                      {{"--tests", true},
                                       {"--runs", true},
                                       {"--seed", true},
                                       {"--size", true},
                                       {"--time-limit", true},
                                       {"--memory-limit", true},
                                       {"--output-limit", true},
                                       {"--jobs", true},
                                       {"--bin", true}});
        if (command.empty()) line.mistake("expected -- COMMAND [ARG...] after the options");
        return judge_all(line, command);
    } catch (const std::bad_alloc&) {
        // This handler has to stand before the one for std::exception, the base class of
        // bad_alloc, which would otherwise catch it and print the library's own wording.
        fail("out of memory");
    } catch (const std::exception& error) {
        fail(error.what());
    }
}
