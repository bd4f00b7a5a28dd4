#pragma once
// The command-line conventions every program of the suite keeps: --help and
// --version, one version for the whole suite, and exit status 2 for a
// command-line mistake (1 stays for bad input, or a tool's finding).

#include <string>
#include <string_view>

// What a solver's --help says. `task` is what the solvers of one task share:
// their input, output and limits.
struct SolverHelp {
    std::string_view program;         // "beams-loop"
    std::string_view summary;         // one line, which the manual page takes as its name line
    std::string_view details;         // what sets this program apart from the task's others; may be empty
    std::string_view task;            // the task's input, output and limits
    std::string_view example_input;   // a command that writes a test, piped into the program in the example
    std::string_view example_output;  // what the program prints for it
};

// The help text: usage, summary, details, the task, the example, exit statuses, options.
std::string help_text(const SolverHelp& help);

// The suite's version: the project's version in the build.
std::string_view suite_version();

// A solver reads its test from standard input and takes no argument. --help
// prints `help` and --version "<program> <version>" to standard output, both
// with status 0; any other argument is a mistake. Without arguments it returns.
void take_no_arguments(int argc, char** argv, std::string_view help);

// For a tool: answers --help or --version wherever it stands (--help first),
// and returns when neither is there.
void answer_help_or_version(int argc, char** argv, std::string_view help);

// Writes "<program>: error: <what>\n" to standard error and exits with status 2,
// or the status set below.
[[noreturn]] void usage_error(std::string_view what);
// The status of a command-line mistake, for a tool whose callers read 2 as a
// finding of its own (suite-check's presentation error).
void set_usage_error_status(int status);
