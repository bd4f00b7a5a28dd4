#include "common/command_line.hpp"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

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

std::string_view suite_version() { return SUITE_VERSION; }

void answer_help_or_version(int argc, char** argv, std::string_view help) {
    if (has_argument(argc, argv, "--help")) print_and_exit(help);
    if (has_argument(argc, argv, "--version"))
        print_and_exit(std::string(program_invocation_short_name) + " " + std::string(suite_version()) + "\n");
}

void take_no_arguments(int argc, char** argv, std::string_view help) {
    answer_help_or_version(argc, argv, help);
    if (argc > 1)
        usage_error("unexpected argument '" + std::string(argv[1]) +
                    "'; the test is read from standard input (see --help)");
}

void usage_error(std::string_view what) {
    std::cerr << program_invocation_short_name << ": error: " << what << '\n';
    std::exit(2);
}
