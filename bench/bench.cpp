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

namespace {

namespace fs = std::filesystem;

constexpr std::string_view help =
    R"(Usage: suite-bench [--bin DIR] [--cache DIR] [--runs R] [--budget S] [--out FILE] [FILTER...]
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

Options:
  --bin DIR     where the programs are (default: the folder of suite-bench)
  --cache DIR   where the inputs are kept (default:
                $XDG_CACHE_HOME/puzzle-suite-bench, or ~/.cache/puzzle-suite-bench)
  --runs R      runs after the warm-up, a whole number from 1 (default 5)
  --budget S    seconds per program and input, above 0 (default 30)
  --out FILE    write the table to FILE too
  --help        print this help and exit
  --version     print the version and exit

Example:
  suite-bench --runs 3 --budget 10 --out results.md

Exit status:
  0  the table was written
  1  an input could not be made or the table written
  2  a command-line mistake
)";

// Benchmarks run as long as they take.
constexpr double no_limit_seconds = 24 * 3600;

// The programs timed on an input: those it names, or every solver of its task.
const std::vector<std::string>& programs_on(const suite::Kit& kit, const suite::Benchmark& input) {
    return input.programs.empty() ? kit.solvers : input.programs;
}

void write_input(const fs::path& bin, const fs::path& path, const suite::Benchmark& input) {
    std::ofstream file(path, std::ios::binary);
    if (input.write) {
        input.write(file);
    } else {
        const ChildRun run = run_child((bin / input.writer->program).string(), input.writer->args, "", 600);
        if (run.status != 0) fail(input.writer->program + " failed to make " + input.name);
        file << run.out;
    }
    file.close();
    if (!file) fail("cannot write " + path.string());
}

// The input's file, made once into the cache. It is made in a child process:
// what making it takes would otherwise raise the peak memory reported for
// every program timed after it, since a child's count starts from this
// process's own peak.
fs::path input_file(const fs::path& bin, const fs::path& cache, const suite::Benchmark& input) {
    fs::path path = cache / (input.name + ".txt");
    if (fs::exists(path)) return path;
    const fs::path partial = path.string() + ".partial";
    std::cout.flush();
    const pid_t maker = fork();
    if (maker < 0) fail("cannot start making " + input.name);
    if (maker == 0) {
        write_input(bin, partial, input);
        std::exit(0);
    }
    int status = 0;
    while (waitpid(maker, &status, 0) < 0)
        if (errno != EINTR) fail("cannot wait for the making of " + input.name);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);  // the maker has said why
    std::error_code error;
    fs::rename(partial, path, error);
    if (error) fail("cannot write " + path.string() + ": " + error.message());
    return path;
}

template <class T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Row {
    std::string program, input;
    int runs;
    double wall, user;
    long peak_kib;
    int status;
};

struct Settings {
    fs::path bin, cache, out;
    std::vector<std::string> filters;
    int runs = 5;
    double budget = 30;
};

// $XDG_CACHE_HOME/puzzle-suite-bench, or ~/.cache/puzzle-suite-bench.
fs::path default_cache() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache) return fs::path(cache) / "puzzle-suite-bench";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".cache" / "puzzle-suite-bench";
}

Settings read_settings(const tools::Arguments& line) {
    return {.bin = line.bin(),
            .cache = line.has("--cache") ? line.folder("--cache") : default_cache(),
            .out = line.has("--out") ? fs::path(line.value("--out")) : fs::path(),
            .filters = line.operands(),
            .runs = static_cast<int>(line.count("--runs", 1, 5)),
            .budget = line.seconds("--budget", 30)};
}

// One program on one input.
struct Timing {
    const suite::Benchmark* input;
    std::string program;
};

bool matches(const std::string& filter, const Timing& timing) {
    return timing.program.find(filter) != std::string::npos || timing.input->name.find(filter) != std::string::npos;
}

// Whether the table could be written to `path`, asked without touching it.
void refuse_unwritable(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const bool exists = access(path.c_str(), F_OK) == 0;
    if (access(exists ? path.c_str() : folder.c_str(), W_OK) != 0 || fs::is_directory(path))
        usage_error("cannot write " + path.string() + ": " + std::strerror(fs::is_directory(path) ? EISDIR : errno));
}

// The timings the filters ask for, in the kits' order; a filter that matches
// nothing, a program missing from --bin or an --out that cannot be written is
// a mistake found before anything runs.
std::vector<Timing> plan(const Settings& settings) {
    std::vector<Timing> all, wanted;
    for (const suite::Kit* kit : suite::kits())
        for (const suite::Benchmark& input : kit->benchmarks)
            for (const std::string& program : programs_on(*kit, input)) all.push_back({&input, program});
    for (const std::string& filter : settings.filters)
        if (std::none_of(all.begin(), all.end(), [&](const Timing& t) { return matches(filter, t); }))
            usage_error("no program or input matches '" + filter + "'");
    for (const Timing& timing : all)
        if (settings.filters.empty() || std::any_of(settings.filters.begin(), settings.filters.end(),
                                                    [&](const std::string& filter) { return matches(filter, timing); }))
            wanted.push_back(timing);
    std::vector<std::string> programs;
    for (const Timing& timing : wanted) {
        if (timing.input->writer) programs.push_back(timing.input->writer->program);
        programs.push_back(timing.program);
    }
    tools::require_programs(settings.bin, programs);
    if (!settings.out.empty()) refuse_unwritable(settings.out);
    return wanted;
}

// Runs after one warm-up, within the budget.
Row time_program(const Settings& settings, const std::string& program, const suite::Benchmark& input,
                 const fs::path& file) {
    const std::string exe = (settings.bin / program).string();
    std::vector<double> wall, user;
    std::vector<long> peak;
    int status = 0;
    auto count = [&](const ChildRun& run) {
        wall.push_back(run.seconds);
        user.push_back(run.user_seconds);
        peak.push_back(run.peak_kib);
        status = std::max(status, run.status);
    };
    auto run_once = [&] { return run_child(exe, {}, InputFile{file.string()}, no_limit_seconds, Outputs::discarded); };
    const ChildRun warm_up = run_once();
    double spent = 0;
    if (warm_up.seconds > settings.budget) {
        count(warm_up);
        spent = warm_up.seconds;
    }
    while (wall.empty() || (static_cast<int>(wall.size()) < settings.runs && spent <= settings.budget)) {
        count(run_once());
        spent += wall.back();
    }
    return {program, input.name, static_cast<int>(wall.size()), median(wall), median(user), median(peak), status};
}

std::string table_of(const std::vector<Row>& rows) {
    std::map<std::string, double> fastest;  // by input: the quickest sibling's median
    for (const auto& r : rows) {
        auto [it, added] = fastest.emplace(r.input, r.wall);
        if (!added) it->second = std::min(it->second, r.wall);
    }
    std::ostringstream table;
    table << "| program | input | runs | wall s (median) | user s (median) | peak MiB | vs fastest sibling | exit |\n"
          << "|---|---|---:|---:|---:|---:|---:|---:|\n";
    char line[512];
    for (const auto& r : rows) {
        std::snprintf(line, sizeof line, "| %s | %s | %d | %.3f | %.3f | %.1f | %.2f | %d |\n", r.program.c_str(),
                      r.input.c_str(), r.runs, r.wall, r.user, static_cast<double>(r.peak_kib) / 1024.0,
                      fastest[r.input] > 0 ? r.wall / fastest[r.input] : 1.0, r.status);
        table << line;
    }
    return table.str();
}

int bench_all(const Settings& settings) {
    const std::vector<Timing> timings = plan(settings);
    std::error_code error;
    fs::create_directories(settings.cache, error);
    if (error) usage_error("cannot use " + settings.cache.string() + " as the cache: " + error.message());
    std::vector<Row> rows;
    for (const Timing& timing : timings) {
        const fs::path file = input_file(settings.bin, settings.cache, *timing.input);
        rows.push_back(time_program(settings, timing.program, *timing.input, file));
        std::cerr << timing.program << " on " << timing.input->name << ": " << rows.back().wall << " s\n";
    }
    const std::string table = table_of(rows);
    std::cout << table;
    if (!settings.out.empty()) {
        std::ofstream file(settings.out);
        file << table;
        if (!file) fail("cannot write " + settings.out.string());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return bench_all(read_settings(tools::Arguments(
            argc, argv, help,
            {{"--bin", true}, {"--cache", true}, {"--runs", true}, {"--budget", true}, {"--out", true}})));
    } catch (const std::exception& error) {
        fail(error.what());
    }
}
