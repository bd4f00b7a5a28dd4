/*
 * Builds each message as one whole line for standard error; the fatal path reuses the error line
 * before ending the run.
 */
#include "common/fail.hpp"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Null means fail ends the process; passing null to set_failure_end brings that back.
FailureEnd failure_end = nullptr;

std::string line_of(std::string_view kind, std::string_view what) {
    return std::string(program_invocation_short_name) + ": " + std::string(kind) + ": " + std::string(what) + "\n";
}

}  // namespace

void report_error(std::string_view what) {
    std::cerr << line_of("error", what);
    std::cerr.flush();
}

void warn(std::string_view what) {
    std::cerr << line_of("warning", what);
    std::cerr.flush();
}

void fail(std::string_view what) {
    std::cout.flush();
    report_error(what);
    if (failure_end) failure_end(1);
    std::exit(1);
}

void set_failure_end(FailureEnd end) { failure_end = end; }
