/*
 * Times programs by running them through run_child with the input opened as a file and the outputs
 * discarded, then reduces the collected figures to medians. Inputs come from a cache folder,
 * filled on first use by a forked child so that this process stays small. Both timing loops check
 * the budget before a run, not during it, so at least one result is there for the medians and the
 * last run may overshoot. The path and text helpers at the end serve the writing of results.
 */
#include "bench/timing.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "common/child_process.hpp"
#include "common/command_line.hpp"
#include "common/fail.hpp"

namespace bench {

namespace fs = std::filesystem;

namespace {

// Benchmarks run as long as they take.
constexpr double no_limit_seconds = 24 * 3600;

// Takes its values by copy, so sorting leaves the caller's vector in order. They must not be
// empty. An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
template <class T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

fs::path default_cache() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A variable set to the empty string counts as unset.
    if (cache && *cache) return fs::path(cache) / "puzzle-suite-bench";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".cache" / "puzzle-suite-bench";
}

fs::path cached_input(const fs::path& cache, const std::string& name,
                      const std::function<void(const fs::path&)>& make) {
    fs::path path = cache / (name + ".txt");
    if (fs::exists(path)) return path;
    // Made under another name and renamed only after the maker has succeeded, so a broken-off run
    // leaves nothing that the check above would take for a finished input.
    const fs::path partial = path.string() + ".partial";
    // Text still buffered at the fork would be copied into the child and printed again by its
    // std::exit.
    std::cout.flush();
    const pid_t maker = fork();
    if (maker < 0) fail("cannot start making " + name);
    if (maker == 0) {
        make(partial);
        std::exit(0);
    }
    int status = 0;
    while (waitpid(maker, &status, 0) < 0)
        if (errno != EINTR) fail("cannot wait for the making of " + name);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);  // the maker has said why
    std::error_code error;
    fs::rename(partial, path, error);
    if (error) fail("cannot write " + path.string() + ": " + error.message());
    return path;
}

Timed time_program(const Settings& settings, const std::string& program, const fs::path& input) {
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
    auto run_once = [&] { return run_child(exe, {}, InputFile{input.string()}, no_limit_seconds, Outputs::discarded); };
    const ChildRun warm_up = run_once();
    double spent = 0;
    // A warm-up longer than the whole budget is kept as the only counted run: with a budget of 30,
    // one of 40 seconds leaves the loop below nothing to do.
    if (warm_up.seconds > settings.budget) {
        count(warm_up);
        spent = warm_up.seconds;
    }
    // With a budget of 30 and runs of 12 seconds, the third starts at 24 spent and ends at 36, so
    // three are counted.
    while (wall.empty() || (static_cast<int>(wall.size()) < settings.runs && spent <= settings.budget)) {
        count(run_once());
        spent += wall.back();
    }
    return {static_cast<int>(wall.size()), median(wall), median(user), median(peak), status};
}

Paired time_paired(const Settings& settings, const fs::path& program, const fs::path& plain, const fs::path& input) {
    int status = 0;
    // Raises the shared status on each call, so a failure in a warm-up shows in the result too,
    // though its time is dropped.
    auto processor_seconds = [&](const fs::path& exe) {
        const ChildRun run =
            run_child(exe.string(), {}, InputFile{input.string()}, no_limit_seconds, Outputs::discarded);
        status = std::max(status, run.status);
        return run.user_seconds + run.system_seconds;
    };
    processor_seconds(program);
    processor_seconds(plain);
    std::vector<double> program_times, plain_times, ratios;
    double spent = 0;
    while (ratios.empty() || (static_cast<int>(ratios.size()) < settings.runs && spent <= settings.budget)) {
        const bool program_first = ratios.size() % 2 == 0;
        const double first = processor_seconds(program_first ? program : plain);
        const double second = processor_seconds(program_first ? plain : program);
        program_times.push_back(program_first ? first : second);
        plain_times.push_back(program_first ? second : first);
        // A rendering too quick to register any processor time gives the neutral ratio 1 instead
        // of a division by zero.
        ratios.push_back(plain_times.back() > 0 ? program_times.back() / plain_times.back() : 1.0);
        spent += first + second;
    }
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    return {static_cast<int>(ratios.size()),
            median(program_times),
            median(plain_times),
            median(ratios),
            *lowest,
            *highest,
            status};
}

void refuse_unwritable(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // An existing file must itself be writable; for a new one it is the folder that counts, "."
    // for a bare name.
    const bool exists = access(path.c_str(), F_OK) == 0;
    if (access(exists ? path.c_str() : folder.c_str(), W_OK) != 0 || fs::is_directory(path))
        usage_error("cannot write " + path.string() + ": " + std::strerror(fs::is_directory(path) ? EISDIR : errno));
}

void write_text(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the last buffered bytes, so an error such as a full disk shows in the test
    // below.
    file.close();
    if (!file) fail("cannot write " + path.string());
}

}  // namespace bench
