#pragma once
// Runs one program as a child process: feeds it its input, collects both
// outputs byte for byte and its exit status, and times it. The test harness
// and the suite's tools all run the suite's programs through it.

#include <cstddef>
#include <string>
#include <vector>

// A child that writes more than this to one stream is killed: no output of the
// suite comes near it, and an endless writer must not exhaust the caller.
inline constexpr std::size_t output_limit_bytes = std::size_t{64} << 20;

struct ChildRun {
    std::string out;               // standard output
    std::string err;               // standard error
    int status = -1;               // exit status, or 128 + signal number when killed
    bool timed_out = false;        // killed after running past the time limit
    bool too_much_output = false;  // killed after passing the output limit on one stream
    double seconds = 0;            // wall time
    double user_seconds = 0;       // processor time in user mode
    double system_seconds = 0;     // processor time in the kernel, for the child
    long peak_kib = 0;             // the largest resident set, in KiB
};

// What becomes of the child's standard output and standard error.
enum class Outputs { captured, discarded };

// A file that the child reads as its standard input, opened by the child
// itself. A benchmark gives its inputs this way: the peak memory of a child
// counts from the peak of the process that started it, so the caller must not
// hold the input.
struct InputFile {
    std::string path;
};

// Runs `path` with `args` and `input` on standard input; a child still running
// after `limit_seconds`, even one that has closed its outputs, is killed, and
// whatever is left of its process group is killed when it ends, so that no
// process it started outlives the run. One that writes more than
// `output_limit` bytes to one stream is killed. Discarded outputs go to /dev/null, as
// a benchmark wants them. From the first call on, this process ignores SIGPIPE
// (a child that stops reading its input must not end the caller); the child
// gets the default. Throws std::runtime_error when the program cannot be
// started. Safe to call from several threads at once.
ChildRun run_child(const std::string& path, const std::vector<std::string>& args, const std::string& input,
                   double limit_seconds, Outputs outputs = Outputs::captured,
                   std::size_t output_limit = output_limit_bytes);
ChildRun run_child(const std::string& path, const std::vector<std::string>& args, const InputFile& input,
                   double limit_seconds, Outputs outputs = Outputs::captured,
                   std::size_t output_limit = output_limit_bytes);
