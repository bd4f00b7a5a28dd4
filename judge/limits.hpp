#pragma once
// The limits of one run, and what the runs' figures were measured by.

#include <cstdint>
#include <string>

namespace judge {

struct Limits {
    double time_seconds = 2;                              // processor time
    std::int64_t memory_bytes = std::int64_t{256} << 20;  // peak memory
    std::int64_t output_bytes = std::int64_t{64} << 20;   // standard output
    std::int64_t processes = 64;                          // processes and threads at once
};

// How the runs were confined and measured: in a sandbox with control groups
// (memory, processes and processor time over the whole run), in a sandbox
// with rlimits per process, or as they were started.
enum class Measure { control_group, rlimits, no_sandbox };

// "sandbox; memory, processes and processor time of the whole run (control
// group)", "no sandbox; ...": one line for the reports.
std::string measure_line(Measure measure);

}  // namespace judge
