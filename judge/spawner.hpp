#pragma once
// Runs untrusted programs under a judge's limits, without privileges.
//
// A program's peak memory (ru_maxrss) starts from the resident memory of the
// process that forks it, so the programs are forked by a spawner: a process
// that the judging tool forks at its start, while it is small and has one
// thread, and that never holds a test or an output. Before a program starts
// the spawner sets:
//   - a processor-time rlimit a little above the time limit, so that a busy
//     loop is stopped; the judge adds a wall-clock timer of twice the limit
//     and one second, so that a sleeping program is stopped too;
//   - an address-space rlimit well above the memory limit, as a guard against
//     a runaway allocation; the memory limit itself is judged on the peak
//     resident memory measured when the program ends;
//   - a stack rlimit of the memory limit, since deep recursion is normal;
//   - a file-size rlimit of the output limit, and no core files.
// Each program runs in a process group of its own, killed whole when the
// program ends or is stopped.
// Blind spots: a process that leaves the program's process group outlives it,
// and the rlimits count per process, so each forked process has its own.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace judge {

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

class Spawner {
public:
    // Forks the spawner: call before any other thread starts.
    Spawner();
    // Ends the spawner, and with it whatever program still runs.
    ~Spawner();
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    // Runs `command` (its first word found on PATH when it has no '/') with
    // the file `input` as standard input and standard error discarded. Safe
    // to call from several threads at once. Throws std::runtime_error when
    // the spawner cannot be reached.
    LimitedRun run(const std::vector<std::string>& command, const std::filesystem::path& input, const Limits& limits);

private:
    int socket_ = -1;
    pid_t pid_ = -1;
    std::mutex sending_;
};

}  // namespace judge
