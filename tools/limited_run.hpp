#pragma once
// Runs an untrusted program under a judge's limits, without privileges.
//
// The judging tool starts itself again as a launcher (`launch_limited`), in a
// process group of its own. The launcher forks the program, so that the
// program's peak memory counts from the launcher's few pages rather than the
// judge's, and before the program starts it sets:
//   - a processor-time rlimit a little above the time limit (a busy loop is
//     stopped), and a wall-clock timer of twice the limit and one second (a
//     sleeping program is stopped too);
//   - an address-space rlimit well above the memory limit, as a guard against
//     a runaway allocation; the memory limit itself is judged on the peak
//     resident memory measured when the program ends;
//   - a stack rlimit of the memory limit, since deep recursion is normal;
//   - a file-size rlimit of the output limit, and no core files.
// The program runs in a process group of its own, killed whole when it ends
// or is stopped. The launcher passes its standard output on, up to the output
// limit, and reports how the run ended on its own standard error.
// Blind spots: a process that leaves the program's process group outlives it,
// and the rlimits count per process, so each forked process has its own.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct Limits {
    double time_seconds = 2;                              // processor time
    std::int64_t memory_bytes = std::int64_t{256} << 20;  // peak resident memory
    std::int64_t output_bytes = std::int64_t{64} << 20;   // standard output
};

struct LimitedRun {
    std::string out;               // standard output, at most the limit and one byte
    bool started = true;           // false when the program could not be started
    std::string trouble;           // why not
    int exit_status = 0;           // when it exited
    int signal = 0;                // the signal that ended it, 0 when it exited
    double cpu_seconds = 0;        // processor time, user and system
    double wall_seconds = 0;       // from its start to its end
    std::int64_t peak_kib = 0;     // peak resident memory
    bool wall_timeout = false;     // stopped by the wall-clock timer
    bool output_exceeded = false;  // stopped for writing past the output limit
};

// Runs `command` (its first word found on PATH when it has no '/') with the
// file `input` as standard input, through `launcher` (this tool's own
// program). Throws std::runtime_error when the launcher cannot be started.
LimitedRun run_limited(const std::filesystem::path& launcher, const std::vector<std::string>& command,
                       const std::filesystem::path& input, const Limits& limits);

// The launcher's side: `arguments` are what run_limited passes after the
// launcher's own option. Returns the launcher's exit status.
int launch_limited(const std::vector<std::string>& arguments);

// The option that makes the judging tool a launcher.
inline constexpr const char* launcher_option = "--launch-limited";

}  // namespace tools
