// suite-bench: times every program of the suite on its benchmark inputs and
// writes a table of medians (wall and user time, peak resident memory).

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/child_process.hpp"
#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "tools/command_line.hpp"
#include "tools/kits.hpp"
#include "tools/runs.hpp"
#include "bench/chart.hpp"
#include "bench/scaling.hpp"
#include "bench/timing.hpp"

namespace {

namespace fs = std::filesystem;

// Turns the command line into settings, picks the timings they ask for, and lays out the measured
// medians as a Markdown table. bench_all chooses one of three routes: worst_cases and
// against_plain both start from plan, while scaled_kits feeds bench::scale. Each route finishes
// its checks before use_cache and before the first timed run, then returns the whole table as one
// string, which bench_all prints and may save. The measuring itself is left to the bench
// namespace. Timing holds pointers into the kits, and Row a view of a task name, so the kits must
// stay in place for the whole run.
constexpr std::string_view help =
    R"(Usage: suite-bench [--bin DIR] [--cache DIR] [--runs R] [--budget S] [--out FILE] [--charts DIR] [FILTER...]
       suite-bench --scaling [OPTIONS] [TASK...]
       suite-bench --plain DIR [OPTIONS] [FILTER...]
Times every program of the suite on its benchmark inputs (worst cases within
each task's limits, and one typical case per task) and prints a Markdown table:
median wall and user time, peak resident memory, and the ratio to the fastest
program of the same task on the same input. With FILTERs, only the programs and
inputs whose names contain one of them; a FILTER that matches nothing, a
program missing from --bin or an --out that cannot be written is a mistake,
found before anything runs.

Inputs are made once into the cache folder. Each program runs once to warm up,
then R times, with the input on standard input and both output streams sent to
/dev/null. A program whose runs on one input take longer than S seconds in all
stops after the run that passes S; one whose warm-up alone takes longer counts
the warm-up as its only run.

With --scaling, times every program of the TASKs (default: every task) on
every rung of the task's size ladders instead, rung after rung; a program
stops climbing after the first rung on which its median passes 3 s. The table
of each ladder gives the median wall time per rung, the peak memory on the
highest rung climbed, the exponent of the size that the program's algorithm
implies (as its task's README gives it), and the exponent fitted by least
squares on log time against log size over the rungs where the median is at
least five times the program's start-up (its median run of --version), with
its spread (the least and greatest slope between neighbouring rungs); a fit
more than 0.3 from the expected exponent is marked.

With --plain DIR, times each program that has a plain rendering of its own
algorithm in DIR (DIR/PROGRAM-plain, as bench/ of the build holds them)
against it on the program's benchmark inputs, in pairs: one warm-up run of
each, then up to R pairs within S seconds, the two in turn, the one that starts
a pair alternating. The table gives the median processor time (user and
system) of each, the median, lowest and highest of the pairs' ratios, program over
rendering, and the highest exit status of either.

Options:
  --bin DIR     where the programs are (default: the folder of suite-bench)
  --cache DIR   where the inputs are kept (default:
                $XDG_CACHE_HOME/puzzle-suite-bench, or ~/.cache/puzzle-suite-bench)
  --runs R      runs after the warm-up, a whole number from 1 (default 5)
  --budget S    seconds per program and input, above 0 (default 30)
  --out FILE    write the table to FILE too
  --charts DIR  write SVG charts into DIR: a bar chart per task of the
                worst cases (worst-TASK.svg), or with --scaling a log-log
                chart of time against size per ladder (growth-LADDER.svg)
                and one of peak memory where it varies (memory-LADDER.svg)
  --scaling     time the ladders, as above
  --plain DIR   time the programs against their plain renderings, as above
  --help        print this help and exit
  --version     print the version and exit

Examples:
  suite-bench --runs 3 --budget 10 --out results.md
  suite-bench --scaling --charts charts pieces
  suite-bench --plain build/bench --runs 21 family-matrix

Exit status:
  0  the table was written
  1  an input could not be made or the table written
  2  a command-line mistake
)";

// The programs timed on an input: those it names, or every solver of its task.
const std::vector<std::string>& programs_on(const suite::Kit& kit, const suite::Benchmark& input) {
    // Both branches are existing lists, so a reference is returned and nothing is copied; it holds
    // as long as the kit and its benchmark do.
    return input.programs.empty() ? kit.solvers : input.programs;
}

// A benchmark brings its input in one of two ways: a function that writes straight to the stream,
// or a writer program whose output is collected in full and then copied to the file. The function
// wins if both are set, and a benchmark without the function must have a writer, since it is
// dereferenced unchecked.
void write_input(const fs::path& bin, const fs::path& path, const suite::Benchmark& input) {
    std::ofstream file(path, std::ios::binary);
    if (input.write) {
        input.write(file);
    } else {
        const ChildRun run = run_child((bin / input.writer->program).string(), input.writer->args, "", 600);
        // The status is looked at before the output is copied, so partial output of a writer that
        // failed is not passed on as an input.
        if (run.status != 0) fail(input.writer->program + " failed to make " + input.name);
        file << run.out;
    }
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only at the end, as on a full disk.
    file.close();
    if (!file) fail("cannot write " + path.string());
}

// One measured line of the result. The task is only a view of the kit's own text, while the two
// names are copies.
struct Row {
    std::string_view task;
    std::string program, input;
    bench::Timed timed;
};

// An empty `out` or `charts` path stands for an option not given, and later code tests just that.
// The operands land in `filters` whatever the mode: plan reads them as parts of names, scaled_kits
// as task names.
bench::Settings read_settings(const tools::Arguments& line) {
    return {.bin = line.bin(),
            .cache = line.has("--cache") ? line.folder("--cache") : bench::default_cache(),
            .out = line.has("--out") ? fs::path(line.value("--out")) : fs::path(),
            .charts = line.has("--charts") ? line.made_folder("--charts") : fs::path(),
            .filters = line.operands(),
            .runs = static_cast<int>(line.count("--runs", 1, 5)),
            .budget = line.seconds("--budget", 30)};
}

// One program on one input.
struct Timing {
    // Both pointers are borrowed from the kits; plan takes the address of the benchmark inside its
    // kit, not of a copy.
    const suite::Kit* kit;
    const suite::Benchmark* input;
    std::string program;
};

// A plain, case-sensitive substring test on either name. The filter beams-descent therefore also
// takes in beams-descent-guards and beams-descent-matrix.
bool matches(const std::string& filter, const Timing& timing) {
    return timing.program.find(filter) != std::string::npos || timing.input->name.find(filter) != std::string::npos;
}

// The timings the filters ask for, in the kits' order; a filter that matches
// nothing, a program missing from --bin or an --out that cannot be written is
// a mistake found before anything runs.
std::vector<Timing> plan(const bench::Settings& settings) {
    // The full list is built first because a filter has to be tested against every timing before
    // it can be called a mistake.
    std::vector<Timing> all, wanted;
    for (const suite::Kit* kit : suite::kits())
        for (const suite::Benchmark& input : kit->benchmarks)
            for (const std::string& program : programs_on(*kit, input)) all.push_back({kit, &input, program});
    for (const std::string& filter : settings.filters)
        if (std::none_of(all.begin(), all.end(), [&](const Timing& t) { return matches(filter, t); }))
            usage_error("no program or input matches '" + filter + "'");
    // Filters widen the choice: one match is enough. Walking the timings rather than the filters
    // keeps the kits' order and adds a timing once even when several filters match it.
    for (const Timing& timing : all)
        if (settings.filters.empty() || std::any_of(settings.filters.begin(), settings.filters.end(),
                                                    [&](const std::string& filter) { return matches(filter, timing); }))
            wanted.push_back(timing);
    // The programs that write inputs are needed as well as the timed ones, although they get no
    // row of their own. A name may be listed repeatedly, as once for each input.
    std::vector<std::string> programs;
    for (const Timing& timing : wanted) {
        if (timing.input->writer) programs.push_back(timing.input->writer->program);
        programs.push_back(timing.program);
    }
    tools::require_programs(settings.bin, programs);
    if (!settings.out.empty()) bench::refuse_unwritable(settings.out);
    return wanted;
}

// Works in two passes, since the fastest program on an input may come after slower ones. With
// medians of 0.2 s and 0.5 s on one input the ratios are 1.00 and 2.50. Only the rows given count,
// so under a filter the fastest is the fastest of those timed. Inputs are told apart by name
// alone, so names must differ between tasks too.
std::string table_of(const std::vector<Row>& rows) {
    std::map<std::string, double> fastest;  // by input: the quickest sibling's median
    for (const auto& r : rows) {
        auto [it, added] = fastest.emplace(r.input, r.timed.wall);
        if (!added) it->second = std::min(it->second, r.timed.wall);
    }
    std::ostringstream table;
    table << "| program | input | runs | wall s (median) | user s (median) | peak MiB | vs fastest sibling | exit |\n"
          << "|---|---|---:|---:|---:|---:|---:|---:|\n";
    char line[512];
    for (const auto& r : rows) {
        const bench::Timed& t = r.timed;
        // Peak memory arrives in KiB and is shown in MiB, so 2048 becomes 2.0. A fastest median of
        // 0 would mean dividing by zero, and the ratio is then given as 1.
        std::snprintf(line, sizeof line, "| %s | %s | %d | %.3f | %.3f | %.1f | %.2f | %d |\n", r.program.c_str(),
                      r.input.c_str(), t.runs, t.wall, t.user, static_cast<double>(t.peak_kib) / 1024.0,
                      fastest[r.input] > 0 ? t.wall / fastest[r.input] : 1.0, t.status);
        table << line;
    }
    return table.str();
}

// A bar per program and worst case of each task.
void write_worst_charts(const bench::Settings& settings, const std::vector<Row>& rows) {
    // Grouping by task gives one chart for each task that has rows; within a chart the bars keep
    // the order of the rows.
    std::map<std::string_view, std::vector<bench::Bar>> bars;
    for (const Row& r : rows) bars[r.task].push_back({r.program + " on " + r.input, r.timed.wall});
    for (const auto& [task, task_bars] : bars)
        bench::write_text(settings.charts / ("worst-" + std::string(task) + ".svg"),
                          bench::bar_chart(std::string(task) + ": benchmark inputs",
                                           {"wall time, median", bench::seconds_tick}, "program on input", task_bars));
}

// A folder that is already there is no error. Callers come here after their checks, so a mistaken
// filter or task name is reported before this creates anything.
void use_cache(const bench::Settings& settings) {
    std::error_code error;
    fs::create_directories(settings.cache, error);
    if (error) usage_error("cannot use " + settings.cache.string() + " as the cache: " + error.message());
}

// The cache decides which path is to be filled, so the callback must write to the path it is
// handed and not work one out itself.
fs::path input_file(const bench::Settings& settings, const Timing& timing) {
    return bench::cached_input(settings.cache, timing.input->name,
                               [&](const fs::path& path) { write_input(settings.bin, path, *timing.input); });
}

std::string worst_cases(const bench::Settings& settings) {
    const std::vector<Timing> timings = plan(settings);
    use_cache(settings);
    std::vector<Row> rows;
    for (const Timing& timing : timings) {
        // The input file is an argument, so it is ready before time_program starts and making it
        // is not part of the measured time.
        rows.push_back({timing.kit->task, timing.program, timing.input->name,
                        bench::time_program(settings, timing.program, input_file(settings, timing))});
        // Progress goes to the error stream, which leaves standard output with nothing but the
        // table.
        std::cerr << timing.program << " on " << timing.input->name << ": " << rows.back().timed.wall << " s\n";
    }
    if (!settings.charts.empty()) write_worst_charts(settings, rows);
    return table_of(rows);
}

// The planned timings whose program has a rendering in `plain`, each timed against it.
std::string against_plain(const bench::Settings& settings, const fs::path& plain) {
    std::vector<Timing> timings = plan(settings);
    // A timing stays only if its rendering exists, as beams-descent does when the folder holds
    // beams-descent-plain. This comes after plan's checks, so --bin must hold the programs dropped
    // here too.
    std::erase_if(timings, [&](const Timing& timing) { return !fs::exists(plain / (timing.program + "-plain")); });
    // The filters did match something, or plan would have stopped, so this is a separate mistake
    // with its own message.
    if (timings.empty()) usage_error("no program timed here has a plain rendering in " + plain.string());
    use_cache(settings);
    std::ostringstream table;
    table << "| program | input | pairs | program cpu s (median) | plain cpu s (median) | ratio (median) | lowest | "
             "highest | exit |\n"
          << "|---|---|---:|---:|---:|---:|---:|---:|---:|\n";
    char line[512];
    for (const Timing& timing : timings) {
        // The two sides are passed as full paths because they lie in different folders. A ratio
        // above 1 means the suite's program took more processor time than its rendering.
        const bench::Paired p = bench::time_paired(settings, settings.bin / timing.program,
                                                   plain / (timing.program + "-plain"), input_file(settings, timing));
        std::snprintf(line, sizeof line, "| %s | %s | %d | %.3f | %.3f | %.2f | %.2f | %.2f | %d |\n",
                      timing.program.c_str(), timing.input->name.c_str(), p.pairs, p.program, p.plain, p.ratio,
                      p.lowest, p.highest, p.status);
        table << line;
        std::cerr << timing.program << " on " << timing.input->name << ": " << p.ratio << " of its rendering\n";
    }
    return table.str();
}

// The kits the operands name, every kit without any; the programs of their ladders must be in --bin.
std::vector<const suite::Kit*> scaled_kits(const bench::Settings& settings) {
    // Operands are looked up here as task names, not matched as parts of program or input names.
    // Their order is kept, and a name given twice puts its kit in the list twice.
    std::vector<const suite::Kit*> kits;
    for (const std::string& task : settings.filters) {
        const suite::Kit* kit = suite::kit_named(task);
        if (!kit) usage_error("no task is named '" + task + "' (" + suite::task_list() + ")");
        kits.push_back(kit);
    }
    if (kits.empty()) kits = suite::kits();
    // The names come from the growth entries of the ladders, so a solver without such an entry is
    // not asked for, and a kit without ladders adds nothing.
    std::vector<std::string> programs;
    for (const suite::Kit* kit : kits)
        for (const suite::Ladder& ladder : kit->ladders)
            for (const suite::Growth& growth : ladder.growth) programs.push_back(growth.program);
    tools::require_programs(settings.bin, programs);
    if (!settings.out.empty()) bench::refuse_unwritable(settings.out);
    return kits;
}

int bench_all(const bench::Settings& settings, const tools::Arguments& line) {
    std::string table;
    if (line.has("--plain")) {
        // Refused before the folder is read or anything is timed, so a clash of options costs no
        // run.
        if (line.has("--scaling") || line.has("--charts"))
            usage_error("--plain goes with neither --scaling nor --charts");
        table = against_plain(settings, line.folder("--plain"));
    } else if (line.has("--scaling")) {
        const std::vector<const suite::Kit*> kits = scaled_kits(settings);
        use_cache(settings);
        table = bench::scale(settings, kits);
    } else {
        table = worst_cases(settings);
    }
    // Standard output is given the table before the file is, so a failure to write the file comes
    // after the results have been sent out.
    std::cout << table;
    if (!settings.out.empty()) bench::write_text(settings.out, table);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The flag beside each option tells whether a value follows it; --scaling is the one
        // listed here that stands alone. A new option needs an entry here, a reader in
        // read_settings or bench_all, and its line in the help text.
        const tools::Arguments line(argc, argv, help,
                                    {{"--bin", true},
                                     {"--cache", true},
                                     {"--runs", true},
                                     {"--budget", true},
                                     {"--out", true},
                                     {"--charts", true},
                                     {"--scaling", false},
                                     {"--plain", true}});
        // The settings are read in full before bench_all begins. `line` is passed along as well,
        // since the choice of mode and the --plain folder are not part of the settings.
        return bench_all(read_settings(line), line);
    } catch (const std::exception& error) {
        // Exceptions from the libraries, such as a filesystem error from fs::exists, end here and
        // are reported by their message instead of terminating the program.
        fail(error.what());
    }
}
