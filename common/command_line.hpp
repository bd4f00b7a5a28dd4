#pragma once
// The command-line conventions every program of the suite keeps: --help and
// --version, one version for the whole suite, and exit status 2 for a
// command-line mistake (1 stays for bad input, or a tool's finding).

#include <string_view>

// The suite's version: the project's version in the build.
std::string_view suite_version();

// A solver reads its test from standard input and takes no argument. --help
// prints `help` and --version "<program> <version>" to standard output, both
// with status 0; any other argument is a mistake. Without arguments it returns.
void take_no_arguments(int argc, char** argv, std::string_view help);

// For a tool: answers --help or --version wherever it stands (--help first),
// and returns when neither is there.
void answer_help_or_version(int argc, char** argv, std::string_view help);

// Writes "<program>: error: <what>\n" to standard error and exits with status 2.
[[noreturn]] void usage_error(std::string_view what);
