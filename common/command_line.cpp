/*
 * Builds the help text and settles the common arguments before a program does its work. A solver's
 * check first lets --help or --version answer and exit, then treats whatever argument remains as a
 * mistake. Mistakes end in usage_error, whose status is kept in a variable for the whole process,
 * so a tool that wants another must set it before it checks its arguments.
 */
#include "common/command_line.hpp"

#include "common/fail.hpp"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Flushes before looking at the stream, so that output which could not be written gives status 1.
[[noreturn]] void print_and_exit(std::string_view text) {
    std::cout << text;
    std::cout.flush();
    std::exit(std::cout ? 0 : 1);
}

bool has_argument(int argc, char** argv, std::string_view argument) {
    for (int k = 1; k < argc; ++k)
        if (argv[k] == argument) return true;
    return false;
}

}  // namespace

std::string help_text(const SolverHelp& help) {
    const std::string program(help.program);
    std::string text = "Usage: " + program + " [--help | --version] < TEST\n" + std::string(help.summary) + "\n";
    if (!help.details.empty()) text += std::string(help.details);
    text += "\n" + std::string(help.task);
    text += "\nExample:\n  $ " + std::string(help.example_input) + " | " + program + "\n";
    // Indents each line by two spaces: "YES\n3\n" becomes "  YES\n  3\n". A last line without a
    // newline gets one, and empty output adds nothing. The help example test relies on this
    // layout.
    for (std::size_t start = 0; start < help.example_output.size();) {
        const std::size_t end = help.example_output.find('\n', start);
        text += "  " + std::string(help.example_output.substr(start, end - start)) + "\n";
        start = end == std::string_view::npos ? help.example_output.size() : end + 1;
    }
    text +=
        "\nExit status:\n"
        "  0  the test was answered\n"
        "  1  the test lies outside what " +
        program +
        " can answer: one line\n"
        "     \"" +
        program +
        ": error: <what is wrong>\" on standard error\n"
        "  2  a command-line mistake: " +
        program +
        " takes no argument but --help or --version\n"
        "\nOptions:\n"
        "  --help     print this help and exit\n"
        "  --version  print the version and exit\n";
    return text;
}

std::string_view suite_version() { return SUITE_VERSION; }

void answer_help_or_version(int argc, char** argv, std::string_view help) {
    if (has_argument(argc, argv, "--help")) print_and_exit(help);
    if (has_argument(argc, argv, "--version"))
        print_and_exit(std::string(program_invocation_short_name) + " " + std::string(suite_version()) + "\n");
}

void take_no_arguments(int argc, char** argv, std::string_view help) {
    answer_help_or_version(argc, argv, help);
    // Reached with arguments only when neither option is among them; the message names just the
    // first.
    if (argc > 1)
        usage_error("unexpected argument '" + std::string(argv[1]) +
                    "'; the test is read from standard input (see --help)");
}

namespace {

int usage_error_status = 2;

}  // namespace

void usage_error(std::string_view what) {
    report_error(what);
    std::exit(usage_error_status);
}

void set_usage_error_status(int status) { usage_error_status = status; }
