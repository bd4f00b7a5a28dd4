#pragma once
// What suite-bench's two kinds of run share: the settings, the cache of
// inputs, and the timing of one program on one input.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Settings {
    std::filesystem::path bin, cache, out, charts;
    std::vector<std::string> filters;
    int runs = 5;
    double budget = 30;
};

// $XDG_CACHE_HOME/puzzle-suite-bench, or ~/.cache/puzzle-suite-bench.
std::filesystem::path default_cache();

// The input NAME.txt of the cache, made once by `make` (which writes the
// file it is given). It is made in a child process: what making it takes
// would otherwise raise the peak memory reported for every program timed
// after it, since a child's count starts from this process's own peak.
std::filesystem::path cached_input(const std::filesystem::path& cache, const std::string& name,
                                   const std::function<void(const std::filesystem::path&)>& make);

// Medians of the counted runs of one program on one input.
struct Timed {
    int runs;
    double wall, user;
    long peak_kib;
    int status;  // the highest exit status seen
};

// One warm-up, then runs up to the settings' count within their budget.
Timed time_program(const Settings& settings, const std::string& program, const std::filesystem::path& input);

// A program against its plain rendering on one input: one warm-up run of
// each, then pairs up to the settings' count within their budget, the two
// programs in turn, the one that starts a pair alternating. Each pair's ratio
// is the program's processor time (user and system) over the rendering's;
// pairs hold the two to the same state of a machine whose speed drifts.
struct Paired {
    int pairs;
    double program, plain;  // medians of processor time
    double ratio, lowest, highest;
    int status;  // the highest exit status of either
};

Paired time_paired(const Settings& settings, const std::filesystem::path& program, const std::filesystem::path& plain,
                   const std::filesystem::path& input);

// Refuses, as a command-line mistake, a path that could not be written, asked without touching it.
void refuse_unwritable(const std::filesystem::path& path);

// Writes `text` to `path`, or fails.
void write_text(const std::filesystem::path& path, const std::string& text);

}  // namespace bench
