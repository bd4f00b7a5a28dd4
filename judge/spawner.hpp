#pragma once
// Runs untrusted programs in the sandbox (sandbox.hpp) under a judge's
// limits, through a spawner: a process that the judging tool forks at its
// start, while it is small and has one thread, and that never holds a test or
// an output. It starts each run, stops it when the judge asks (the wall-clock
// deadline, the output limit), reaps it, and reports the program's status
// and the run's processor time and peak memory, which it takes from the
// kernel (the control group, or the init's resource usage), never from the
// run itself. The judge gives each run the test's bytes, reads its output and
// the end of its standard error, and keeps the deadlines.
//
// Limits per run, besides the control group's or the rlimits' (sandbox.hpp):
//   - a processor-time rlimit per process a little above the time limit,
//     so that a busy loop is stopped; the judge adds a wall-clock timer of
//     twice the limit and one second, so that a sleeping program is stopped
//     too;
//   - a stack rlimit of the memory limit, since deep recursion is normal;
//   - a file-size rlimit of the output limit, and no core files.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "judge/limits.hpp"
#include "judge/sandbox.hpp"

namespace judge {

struct LimitedRun {
    std::string out = {};            // standard output, at most the limit and one byte
    std::string err = {};            // the end of standard error, at most error_bytes
    bool started = true;             // false when the program could not be started
    std::string trouble = {};        // why not
    int exit_status = 0;             // when it exited
    int signal = 0;                  // the signal that ended it, 0 when it exited
    double cpu_seconds = 0;          // processor time, user and system
    double wall_seconds = 0;         // from its start to its end
    std::int64_t peak_kib = 0;       // peak memory
    bool wall_timeout = false;       // stopped by the wall-clock timer
    bool output_exceeded = false;    // stopped for writing past the output limit
    bool processes_reached = false;  // a process or thread was refused at the limit
};

// How much of a run's standard error is kept: its end.
inline constexpr std::size_t error_bytes = 4096;

// The judge itself failed (the spawner is gone or stuck): no verdict can be
// given for the run.
struct JudgeFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Spawner {
public:
    // Forks the spawner, which sets the sandbox up: call before any other
    // thread starts. Throws std::runtime_error saying why the kernel refuses
    // the sandbox.
    explicit Spawner(bool sandboxed);
    // Ends the spawner, and with it whatever program still runs.
    ~Spawner();
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    Measure measure() const { return measure_; }

    // Whether a run of `program` can be asked for (its command and files fit
    // one request).
    static bool fits(const Program& program);

    // Runs `program` with `input` as standard input. Safe to call from
    // several threads at once. Throws JudgeFault.
    LimitedRun run(const Program& program, const std::string& input, const Limits& limits);

private:
    int socket_ = -1;
    pid_t pid_ = -1;
    int pidfd_ = -1;
    Measure measure_ = Measure::no_sandbox;
    std::mutex sending_;
};

}  // namespace judge
