// suite-stress: runs every solver of a task on generated or stored tests,
// several runs at once, applies the task's agreement rule, and keeps the first
// test on which the solvers disagree.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "tools/command_line.hpp"
#include "tools/keep.hpp"
#include "tools/pool.hpp"
#include "tools/progress.hpp"

namespace {

namespace fs = std::filesystem;

// Two raw strings with tools::task_sentence() spliced between them; line breaks and blanks inside
// them are printed as they stand here.
std::string help() {
    return R"(Usage: suite-stress TASK [--runs N] [--seed S] [--size small|medium|large] [--jobs J] [--keep DIR] [--bin DIR]
  or:  suite-stress TASK --inputs DIR [--jobs J] [--keep DIR] [--bin DIR]
  or:  suite-stress TASK --solvers
  or:  suite-stress --generator CMD [--checker CMD] [--validator CMD] [--runs N] [--seed S] [--jobs J] [--keep DIR]
                    --solutions COMMAND...
Runs every solver of TASK on each test and checks that their outcomes agree by
the task's rule. The tests are generated (run I's test depends only on the
seed, I and the size class, as suite-gen writes it) or, with --inputs, the
files of a folder in name order, each validated first as suite-validate does.
A stored test NAME.txt with the jury's answer NAME.a beside it (suite-gen
--answers) also has the main solver's output judged against that answer by the
task's checker: a verdict other than ok is a finding, as a disagreement is
(files ending in .a are answers, never tests). On the lowest-numbered
disagreement it keeps the test, its stored answer and every solver's outputs
in a folder and prints the command that repeats the runs.

A task of your own: --generator CMD writes each test, run with the run's seed
and number after its words (gen 17 100000 SEED RUN); each COMMAND after
--solutions solves it (quote one with arguments: 'python3 b.py'), and each
output is held against the first solution's by --checker CMD (testlib's
convention: CHECKER INPUT OUTPUT ANSWER, 0 ok) or, without one, token by
token. --validator CMD, given the test on standard input, exits 0 for a valid
test; a test it rejects is kept as the generator's fault. A command is its
words separated by blanks, the first a program (a path, or found on PATH).

)" + tools::task_sentence() +
           R"(

Options:
  --runs N      how many tests to generate (default 100)
  --seed S      the campaign's seed, a whole number (default 1)
  --size SIZE   small, medium or large tests (default small)
  --inputs DIR  the stored tests of DIR instead of generated ones
  --jobs J      runs at once (default: the number of processors); the result
                is the one a serial run gives, but each run's time grows with
                the runs beside it: two jobs on two processors give times
                comparable with a serial run's only roughly, and more jobs
                than processors (taken with a warning) give times that are not
  --keep DIR    the folder for a disagreement (default: a new folder
                stress-TASK-SEED-RUN under the current directory)
  --shard K/N   only the K-th of N shares of the runs (runs K, K+N, ...), so
                that N machines together make the campaign's runs; a
                disagreement is kept on the machine that found it, and its
                line names that machine
  --bin DIR     where the solvers are (default: the folder of suite-stress)
  --solvers     print the task's solvers, one a line, and exit
  --tasks       print the tasks, one a line, and exit (in place of TASK)
  --help        print this help and exit
  --version     print the version and exit

Output:
  When every run agrees, one line per solver on standard output:
    beams-loop: 1000 runs, median 12.3 ms, max 40.1 ms
  On a disagreement, one line, then exit:
    run 17: beams-loop disagrees with beams-descent from output line 1; kept in
    stress-beams-1-17; repeat: suite-stress beams --runs 17 --seed 1 --size small
    file tests/003.txt: beams-descent's output against the stored answer 003.a:
    wrong answer expected 12, found 17; kept in ...
  A stored test that is not valid is reported as suite-validate reports it,
  counted, and the runs go on. Progress goes to standard error.

A solver that exits with a status other than 0, is killed by a signal, runs past
the time limit (10 s small, 30 s medium, 120 s large and stored tests) or writes
more than 64 MiB to one stream disagrees by itself.

Example:
  suite-stress tiles --runs 1000 --size medium --jobs 2

Exit status:
  0  every run agrees
  1  a disagreement, or a stored test that is not valid
  2  a command-line mistake
)";
}

// What one invocation settles before its first run. read_campaign fills it by position, so a field
// added or moved here needs the same change in its initialiser list.
struct Campaign {
    tools::Subject subject;
    // Empty for a task of the suite; repeat_command reads it when subject.kit is null.
    std::string own_command;  // a preparer's own task: its options, for the repeating command
    // Empty unless --bin was given, so that the repeating command names the folder only then.
    fs::path bin;
    std::string keep;
    int jobs;
    // The whole campaign's count, not the shard's; for stored tests read_campaign replaces it with
    // the number of files.
    std::int64_t runs;
    std::uint64_t seed;
    suite::Size size;
    std::string inputs;           // empty for generated tests
    std::vector<fs::path> files;  // the stored tests, in name order
    std::optional<tools::Shard> shard;

    // How many of the campaign's runs are this shard's.
    std::int64_t share() const {
        // With 10 runs, shard 2 of 3 has (10 - 2) / 3 + 1 = 3 of them: 2, 5 and 8. With 2 runs,
        // shard 3 of 3 has none, and the test on runs < index keeps the division away from that
        // negative difference.
        return !shard ? runs : runs < shard->index ? 0 : (runs - shard->index) / shard->count + 1;
    }
    // The campaign's number of the shard's run `index` (from 1): its runs are dealt out to the shards in turn.
    std::int64_t run_of(std::int64_t index) const { return !shard ? index : shard->index + (index - 1) * shard->count; }
};

// Quoted for a POSIX shell when it holds anything but plain path characters.
std::string quoted(const std::string& word) {
    // An empty word falls through to the quoting and becomes '', since unquoted it would vanish
    // from the command.
    if (!word.empty() &&
        word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./+=:,@") ==
            std::string::npos)
        return word;
    std::string text = "'";
    // A single quote cannot stand inside single quotes: the string is closed, an escaped quote
    // added and the string opened again, so it's becomes 'it'\''s'.
    for (char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// The command that repeats the runs up to and including `run`.
std::string repeat_command(const Campaign& c, std::int64_t run) {
    // `run` is the campaign's number, also under --shard, so the command carries no shard: without
    // one it makes the runs 1 to `run` and reaches the same test.
    if (!c.subject.kit)
        return "suite-stress " + c.own_command + " --runs " + std::to_string(run) + " --seed " + std::to_string(c.seed);
    std::string command = "suite-stress " + c.subject.name;
    // Generated tests need the size class as well as the seed and number, since the test depends
    // on all three. With --inputs the command names the folder and goes through its files again.
    if (c.inputs.empty())
        command += " --runs " + std::to_string(run) + " --seed " + std::to_string(c.seed) + " --size " +
                   std::string(suite::size_name(c.size));
    else command += " --inputs " + quoted(c.inputs);
    return command + (c.bin.empty() ? "" : " --bin " + quoted(c.bin.string()));
}

// The test files directly inside a folder; subfolders are not entered, and answer files are left
// out so that they are not run as tests.
std::vector<fs::path> stored_tests(const std::string& folder) {
    std::error_code error;
    std::vector<fs::path> files;
    // With the error_code overload, a folder that cannot be opened gives an end iterator: the loop
    // body is skipped and the reason is read below.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && !tools::is_answer_file(entry.path())) files.push_back(entry.path());
    // Tested before the empty list, because an unreadable folder also leaves the list empty and
    // would be reported as one without tests.
    if (error) usage_error("cannot read the folder " + folder + ": " + error.message());
    if (files.empty()) usage_error("no test files in " + folder);
    std::sort(files.begin(), files.end());
    return files;
}

// A preparer's own task: its generator, solutions, checker and validator, and
// those options again as the repeating command gives them.
std::pair<tools::Subject, std::string> own_task(const tools::CommandLine& line) {
    // These options belong to tasks with a kit: size classes, a folder of stored tests, a folder
    // of solvers and a list of them.
    for (const char* option : {"--size", "--inputs", "--bin", "--solvers"})
        if (line.has(option)) line.mistake(std::string(option) + " has no meaning for a task of your own");
    // The operands are the solutions. The first is the one the others are held against, so a
    // single solution would leave nothing to compare.
    if (!line.has("--solutions") || line.files().size() < 2)
        line.mistake("--generator needs --solutions and two solutions or more to compare");
    // Built from the values as typed, not from their split words, and quoted so that a command
    // with arguments stays one argument: python3 b.py is written 'python3 b.py'.
    std::string options = "--generator " + quoted(line.value("--generator"));
    std::vector<std::string> solutions;
    for (const std::string& solution : line.files()) {
        const std::vector<std::string> words = line.command_words(solution, "--solutions");
        std::string resolved;
        // The words are joined again with single blanks. This form goes to the subject; the
        // repeating command below takes the solution as it was given.
        for (const std::string& word : words) resolved += (resolved.empty() ? "" : " ") + word;
        solutions.push_back(resolved);
    }
    // Stays empty without --validator, which own_subject receives as no validator at all.
    std::optional<std::vector<std::string>> validator;
    if (line.has("--validator")) {
        validator = line.command("--validator");
        options += " --validator " + quoted(line.value("--validator"));
    }
    // The default, replaced when --checker names a program.
    tools::Checker check = tools::token_checker();
    if (line.has("--checker")) {
        check =
            tools::command_checker(line.command("--checker"), tools::Convention::testlib, fs::temp_directory_path());
        options += " --checker " + quoted(line.value("--checker"));
    }
    // --solutions takes no value of its own (see the option table in main); the commands follow it
    // as operands, in their given order because the first is the reference.
    options += " --solutions";
    for (const std::string& solution : line.files()) options += " " + quoted(solution);
    return {tools::own_subject(line.command("--generator"), solutions, check, validator), options};
}

// Turns the command line into a campaign and refuses combinations of options that contradict each
// other, so that stress() can start its runs without checking them again.
Campaign read_campaign(const tools::CommandLine& line) {
    // Operands are the solutions of an own task; a task of the suite brings its solvers with its
    // kit.
    if (line.suite_task()) line.no_operands_from(1);
    // own_task runs only when no suite task is named, so its demand for --solutions does not touch
    // the suite's tasks.
    auto [subject, own_command] =
        line.suite_task() ? std::pair(tools::suite_subject(line.kit(), line.bin()), std::string()) : own_task(line);
    // The subject is moved from here, so the code below reads c.subject and not the local name.
    Campaign c{std::move(subject),
               own_command,
               line.has("--bin") ? line.bin() : fs::path(),
               // A --keep folder that cannot be made must not wait for the first finding.
               line.has("--keep") ? line.made_folder("--keep").string() : "",
               line.jobs(),
               line.count("--runs", 1, 100),
               line.seed(),
               line.size(),
               line.has("--inputs") ? line.folder("--inputs").string() : "",
               {},
               line.shard()};
    // Stored tests already have their number and contents, so the options that shape generated
    // ones are refused rather than ignored.
    if (!c.inputs.empty()) {
        for (const char* option : {"--runs", "--seed", "--size"})
            if (line.has(option)) usage_error(std::string(option) + " has no meaning with --inputs");
        c.files = stored_tests(c.inputs);
        // One run for each file, so that share() and run_of() deal out files exactly as they deal
        // out generated runs. stored_tests refuses an empty folder, so there is at least one.
        c.runs = static_cast<std::int64_t>(c.files.size());
    }
    // An own task has no kit and skips this. For the suite's tasks a missing program is found
    // here, before the first run.
    if (c.subject.kit) {
        tools::require_programs(line.bin(), c.subject.kit->solvers);
        // The writers produce generated tests; stored ones do without them.
        if (c.inputs.empty()) tools::require_programs(line.bin(), c.subject.kit->writers);
    }
    return c;
}

// One decimal: 0.0123 seconds become "12.3 ms". snprintf cuts the text at the buffer's size
// instead of running past it.
std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000);
    return text;
}

// Sorts the lists in place, which is why the map is not const. The lines follow the subject's
// order of solvers, not the map's alphabetical one.
void print_summary(const tools::Subject& subject, std::map<std::string, std::vector<double>>& times) {
    for (const auto& solver : subject.solvers) {
        // Creates an empty list for a solver that made no run, as in a shard with no share; the
        // line then shows 0 runs and zero times.
        auto& list = times[solver];
        std::sort(list.begin(), list.end());
        // For an even count this is the upper of the two middle values: of four times, the third.
        const double median = list.empty() ? 0 : list[list.size() / 2];
        std::cout << solver << ": " << list.size() << " runs, median " << milliseconds(median) << ", max "
                  << milliseconds(list.empty() ? 0 : list.back()) << "\n";
    }
}

// Reports a disagreement and keeps its test.
void report(const Campaign& c, std::int64_t index, const tools::Run& run) {
    // `index` is the campaign's number, already mapped by run_of, and run.finding must be set,
    // since it is dereferenced below.
    const std::string repeat = repeat_command(c, index);
    std::string where, name, origin;
    if (c.inputs.empty()) {
        where = "run " + std::to_string(index);
        // For task beams, seed 1 and run 17 this is stress-beams-1-17, so findings of different
        // seeds or runs get different names.
        name = "stress-" + c.subject.name + "-" + std::to_string(c.seed) + "-" + std::to_string(index);
        // The writer is optional; when there is one, its program and arguments are recorded so
        // that the input can be traced to the call that wrote it.
        origin = run.test.writer ? "input written by: " + run.test.writer->program : "input generated";
        if (run.test.writer)
            for (const auto& arg : run.test.writer->args) origin += " " + arg;
    } else {
        // Runs count from 1, the vector from 0.
        const fs::path& file = c.files[static_cast<std::size_t>(index - 1)];
        where = "file " + file.string();
        name = "stress-" + c.subject.name + "-" + file.filename().string();
        origin = "input: " + file.string();
    }
    // The folder is filled before the line is printed, so the line names a folder that already
    // holds the test.
    const fs::path folder = tools::keep_folder(c.keep, name);
    tools::keep_run(folder, run, *run.finding, repeat, origin);
    // A shard keeps its finding on the machine that ran it.
    const std::string host = c.shard ? " on " + tools::host_name() : "";
    std::cout << where << ": " << *run.finding << "; kept in " << folder.string() << host << "; repeat: " << repeat
              << std::endl;
}

// Makes this shard's runs and returns the exit status. `work` makes a run and touches no shared
// result; `consume` takes it up, and by returning false ends the campaign.
int stress(const Campaign& c) {
    const std::int64_t share = c.share();
    tools::Progress progress(c.subject.name, share, isatty(STDERR_FILENO));
    std::map<std::string, std::vector<double>> times;
    int failures = 0;
    bool disagreement = false;
    // `index` counts within the shard. It is mapped to the campaign's number first, so a generated
    // test is the same whichever shard or job makes it.
    auto work = [&](std::int64_t index) {
        const std::int64_t run = c.run_of(index);
        if (c.inputs.empty()) return tools::generated_run(c.subject, c.seed, c.size, run);
        // A stored test has no known size class, so it gets the longest limit.
        return tools::stored_run(c.subject, c.files[static_cast<std::size_t>(run - 1)],
                                 tools::time_limit(suite::Size::large));
    };
    // Changes times, failures and disagreement without a lock, so it relies on run_in_order
    // handing it one run at a time, in order; that order also makes the first finding the
    // lowest-numbered one.
    auto consume = [&](std::int64_t index, tools::Run& run) {
        if (run.trouble) fail(*run.trouble);
        // The condition adds 0 or 1: a run that is both invalid and a finding counts once.
        failures += run.invalid || run.finding;
        progress.finished(index, failures);
        // A finding ends the campaign here, before its times are recorded; no summary will be
        // printed for them.
        if (run.finding) {
            report(c, c.run_of(index), run);
            disagreement = true;
            return false;
        }
        if (run.invalid) std::cout << *run.invalid << std::endl;
        // The summary names the solvers only; a writer's times go unread.
        for (const suite::Outcome& outcome : run.outcomes) times[outcome.program].push_back(outcome.seconds);
        // The last run has no successor to announce.
        if (index < share) progress.starting(index + 1);
        return true;
    };
    // A shard whose index exceeds the number of runs has no share and nothing to announce.
    if (share > 0) progress.starting(1);
    tools::run_in_order<tools::Run>(share, c.jobs, work, consume);
    if (disagreement) return 1;
    print_summary(c.subject, times);
    if (c.shard)
        std::cout << "shard " << c.shard->index << " of " << c.shard->count << ": " << share << " of the campaign's "
                  << c.runs << " runs (runs " << c.shard->index << ", " << c.shard->index + c.shard->count << ", ...)"
                  << std::endl;
    // A finding has already returned above, so what is counted here are invalid tests alone.
    if (failures > 0) {
        std::cout << failures << " of " << share << " inputs are not valid " << c.subject.name << " tests" << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace

// The flag beside each option tells whether a value follows it: --runs takes one, --solvers does
// not.
int main(int argc, char** argv) {
    try {
        const std::string text = help();
        const tools::CommandLine line(argc, argv, text,
                                      {{"--runs", true},
                                       {"--seed", true},
                                       {"--size", true},
                                       {"--inputs", true},
                                       {"--jobs", true},
                                       {"--keep", true},
                                       {"--bin", true},
                                       {"--solvers", false},
                                       {"--generator", true},
                                       {"--checker", true},
                                       {"--validator", true},
                                       {"--solutions", false},
                                       {"--shard", true}},
                                      {"--generator"});
        // Answered before read_campaign, so listing the solvers does not require their programs to
        // be there.
        if (line.has("--solvers")) {
            for (const std::string& solver : line.kit().solvers) std::cout << solver << "\n";
            return 0;
        }
        // The counterpart of the check in own_task: there the suite's options are refused, here
        // those of an own task.
        if (line.suite_task())
            for (const char* option : {"--checker", "--validator", "--solutions"})
                if (line.has(option)) line.mistake(std::string(option) + " needs --generator, for a task of your own");
        return stress(read_campaign(line));
    } catch (const std::bad_alloc&) {
        // An allocation failure that reaches main ends as a reported error instead of an uncaught
        // exception.
        fail("out of memory");
    }
}
