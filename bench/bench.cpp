// suite-bench: times every program of the suite on its benchmark inputs and
// writes a table of medians (wall and user time, peak resident memory).
//
//   suite-bench --bin DIR --cache DIR [--runs R] [--budget S] [--out FILE] [NAME-FILTER]
//
// Inputs are made once into the cache folder; each program runs once to warm
// up, then R times, with the input file on standard input and both output
// streams sent to /dev/null. A program whose runs on one input take longer
// than S seconds in all (default 30) stops after the run that passes S; one
// whose warm-up alone takes longer counts the warm-up as its only run.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/inputs.hpp"

namespace {

struct Case {
    std::string input;
    std::vector<std::string> programs;
};

const std::vector<std::string> tiles = {"tiles-layered", "tiles-picture", "tiles-augment", "tiles-tally"};
const std::vector<std::string> beams = {"beams-descent", "beams-descent-guards", "beams-descent-matrix", "beams-loop"};
const std::vector<std::string> pieces = {"pieces-marks", "pieces-memo"};
const std::vector<std::string> tape = {"tape-fast", "tape-synced"};
const std::vector<std::string> family = {"family-matrix", "family-components", "family-ordered", "family-hashed"};
const std::vector<std::string> tone = {"tone-nearest", "tone-nearest-legacy"};

const std::vector<Case> cases = {
    {"tiles-dense-yes", tiles},
    {"tiles-dense-no", tiles},
    {"tiles-maker-40x40", tiles},
    {"beams-5x4-b0", beams},
    {"beams-5x4-b10", beams},
    {"pieces-1000x1000-mixed", pieces},
    {"pieces-1000x1000-empty", pieces},
    {"pieces-1000x1000-away", pieces},
    {"tape-million", tape},
    {"family-random-1000", family},
    {"family-equal-1000", family},
    {"family-chain-1015", family},
    {"tone-sine-1e7", tone},
    {"tone-square-1e7", tone},
    {"word-1e6", {"word-tail"}},
};

[[noreturn]] void die(const std::string& what) {
    std::cerr << "suite-bench: error: " << what << '\n';
    std::exit(1);
}

struct Sample {
    double wall = 0, user = 0;
    long peak_kib = 0;
    int status = 0;
};

Sample run_once(const std::string& program, const std::string& input_path) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) die("fork failed");
    if (pid == 0) {
        int in = open(input_path.c_str(), O_RDONLY);
        int null = open("/dev/null", O_WRONLY);
        if (in < 0 || null < 0) _exit(126);
        dup2(in, 0);
        dup2(null, 1);
        dup2(null, 2);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int wstatus;
    rusage usage;
    if (wait4(pid, &wstatus, 0, &usage) < 0) die("wait4 failed");
    Sample s;
    s.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    s.user = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6;
    s.peak_kib = usage.ru_maxrss;
    s.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return s;
}

// Runs the generator with the input's command line, its output as the input.
void make_with_generator(const std::string& bin, const bench::Input& input, const std::string& path) {
    pid_t pid = fork();
    if (pid < 0) die("fork failed");
    if (pid == 0) {
        int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0) _exit(126);
        dup2(out, 1);
        std::string maker = bin + "/tiles-maker";
        std::vector<char*> argv{const_cast<char*>(maker.c_str())};
        for (const auto& a : input.maker_args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(maker.c_str(), argv.data());
        _exit(127);
    }
    int wstatus;
    waitpid(pid, &wstatus, 0);
    if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) {
        std::remove(path.c_str());
        die("tiles-maker failed to make " + input.name);
    }
}

std::string input_path(const std::string& bin, const std::string& cache, const bench::Input& input) {
    std::string path = cache + "/" + input.name + ".txt";
    struct stat st;
    if (stat(path.c_str(), &st) == 0) return path;
    if (!input.write) {
        make_with_generator(bin, input, path);
        return path;
    }
    std::string partial = path + ".partial";
    {
        std::ofstream os(partial, std::ios::binary);
        input.write(os);
        if (!os) die("cannot write " + partial);
    }
    std::rename(partial.c_str(), path.c_str());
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

}  // namespace

int main(int argc, char** argv) {
    std::string bin, cache, out, filter;
    int runs = 5;
    double budget = 30;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) die(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--bin") bin = value();
        else if (arg == "--cache") cache = value();
        else if (arg == "--out") out = value();
        else if (arg == "--runs") runs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--budget") budget = std::atof(value().c_str());
        else filter = arg;
    }
    if (bin.empty() || cache.empty())
        die("usage: suite-bench --bin DIR --cache DIR [--runs R] [--budget S] [--out FILE] [FILTER]");
    mkdir(cache.c_str(), 0755);

    std::map<std::string, const bench::Input*> by_name;
    for (const auto& input : bench::inputs()) by_name[input.name] = &input;

    std::vector<Row> rows;
    for (const auto& c : cases) {
        const bench::Input& input = *by_name.at(c.input);
        std::string path;
        for (const auto& program : c.programs) {
            if (!filter.empty() && program.find(filter) == std::string::npos &&
                c.input.find(filter) == std::string::npos)
                continue;
            std::string exe = bin + "/" + program;
            if (access(exe.c_str(), X_OK) != 0) {
                std::cerr << "skipped " << program << ": not built\n";
                continue;
            }
            if (path.empty()) path = input_path(bin, cache, input);
            std::vector<double> wall, user;
            std::vector<long> peak;
            int status = 0;
            auto count = [&](const Sample& s) {
                wall.push_back(s.wall);
                user.push_back(s.user);
                peak.push_back(s.peak_kib);
                status = std::max(status, s.status);
            };
            const Sample warm_up = run_once(exe, path);
            double spent = 0;
            if (warm_up.wall > budget) {
                count(warm_up);
                spent = warm_up.wall;
            }
            while (wall.empty() || (static_cast<int>(wall.size()) < runs && spent <= budget)) {
                count(run_once(exe, path));
                spent += wall.back();
            }
            rows.push_back(
                {program, c.input, static_cast<int>(wall.size()), median(wall), median(user), median(peak), status});
            std::cerr << program << " on " << c.input << ": " << median(wall) << " s\n";
        }
    }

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
                      r.input.c_str(), r.runs, r.wall, r.user, r.peak_kib / 1024.0,
                      fastest[r.input] > 0 ? r.wall / fastest[r.input] : 1.0, r.status);
        table << line;
    }
    std::cout << table.str();
    if (!out.empty()) {
        std::ofstream os(out);
        os << table.str();
        if (!os) die("cannot write " + out);
    }
    return 0;
}
