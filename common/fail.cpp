#include "common/fail.hpp"

#include <cerrno>
#include <cstdlib>
#include <iostream>

void fail(std::string_view what) {
    std::cout.flush();
    // The name the program was started under, as every command-line tool reports it.
    std::cerr << program_invocation_short_name << ": error: " << what << '\n';
    std::cerr.flush();
    std::exit(1);
}
