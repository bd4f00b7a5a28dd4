#include "common/fail.hpp"

#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace {

std::string line_of(std::string_view kind, std::string_view what) {
    return std::string(program_invocation_short_name) + ": " + std::string(kind) + ": " + std::string(what) + "\n";
}

}  // namespace

std::string error_line(std::string_view what) { return line_of("error", what); }

void report_error(std::string_view what) {
    std::cerr << error_line(what);
    std::cerr.flush();
}

void warn(std::string_view what) {
    std::cerr << line_of("warning", what);
    std::cerr.flush();
}

void fail(std::string_view what) {
    std::cout.flush();
    report_error(what);
    std::exit(1);
}
