// suite-bench: times every program of the suite on its benchmark inputs and
// writes a table of medians (wall and user time, peak resident memory).

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/inputs.hpp"
#include "common/child_process.hpp"
#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "tools/kits.hpp"
#include "tone/kit/kit.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view help =
    R"(Usage: suite-bench [--bin DIR] [--cache DIR] [--runs R] [--budget S] [--out FILE] [FILTER]
Times every program of the suite on its benchmark inputs (worst cases within
each task's limits, and one typical case per task) and prints a Markdown table:
median wall and user time, peak resident memory, and the ratio to the fastest
program of the same task on the same input. With FILTER, only the programs and
inputs whose names contain it.

Inputs are made once into the cache folder. Each program runs once to warm up,
then R times, with the input on standard input and both output streams sent to
/dev/null. A program whose runs on one input take longer than S seconds in all
stops after the run that passes S; one whose warm-up alone takes longer counts
the warm-up as its only run.

Options:
  --bin DIR     where the programs are (default: the folder of suite-bench)
  --cache DIR   where the inputs are kept (default: ~/.cache/puzzle-suite-bench)
  --runs R      runs after the warm-up (default 5)
  --budget S    seconds per program and input (default 30)
  --out FILE    write the table to FILE too
  --help        print this help and exit
  --version     print the version and exit

Example:
  suite-bench --runs 3 tone

Exit status:
  0  the table was written
  1  an input could not be made or the table written
  2  a command-line mistake
)";

// Benchmarks run as long as they take.
constexpr double no_limit_seconds = 24 * 3600;

// The programs timed on an input: every solver of its task, but on the
// waveform inputs only the rounding to nearest of each phase form, whose
// costs the others share.
std::vector<std::string> programs_on(const bench::Input& input) {
    if (input.task != "tone") return suite::kit_named(input.task)->solvers;
    using tone::kit::Form, tone::kit::Rounding;
    return {tone::kit::roster().name_of({Form::current, Rounding::nearest}), tone::kit::roster().name_of({Form::legacy, Rounding::nearest})};
}

void write_input(const fs::path& bin, const fs::path& path, const bench::Input& input) {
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
fs::path input_file(const fs::path& bin, const fs::path& cache, const bench::Input& input) {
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
    std::string filter;
    int runs = 5;
    double budget = 30;
};

Settings read_settings(int argc, char** argv) {
    answer_help_or_version(argc, argv, help);
    Settings settings;
    const char* home = std::getenv("HOME");
    settings.cache = fs::path(home ? home : ".") / ".cache" / "puzzle-suite-bench";
    settings.bin = fs::read_symlink("/proc/self/exe").parent_path();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--bin") settings.bin = value();
        else if (arg == "--cache") settings.cache = value();
        else if (arg == "--out") settings.out = value();
        else if (arg == "--runs") settings.runs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--budget") settings.budget = std::atof(value().c_str());
        else if (arg.starts_with("--")) usage_error("unknown option '" + arg + "' (see --help)");
        else settings.filter = arg;
    }
    return settings;
}

// Runs after one warm-up, within the budget.
Row time_program(const Settings& settings, const std::string& program, const bench::Input& input,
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
    std::error_code error;
    fs::create_directories(settings.cache, error);
    if (error) usage_error("cannot use " + settings.cache.string() + " as the cache: " + error.message());
    std::vector<Row> rows;
    for (const bench::Input& input : bench::inputs()) {
        fs::path file;
        for (const std::string& program : programs_on(input)) {
            if (!settings.filter.empty() && program.find(settings.filter) == std::string::npos &&
                input.name.find(settings.filter) == std::string::npos)
                continue;
            if (!fs::exists(settings.bin / program)) {
                std::cerr << "skipped " << program << ": not built\n";
                continue;
            }
            if (file.empty()) file = input_file(settings.bin, settings.cache, input);
            rows.push_back(time_program(settings, program, input, file));
            std::cerr << program << " on " << input.name << ": " << rows.back().wall << " s\n";
        }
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
        return bench_all(read_settings(argc, argv));
    } catch (const std::exception& error) {
        fail(error.what());
    }
}
