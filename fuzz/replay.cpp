// A target's runs in one process, as the fuzzer makes them, for holding the
// target to its program:
//   TARGET-replay           one run on standard input, with the program's
//                           output, error stream and exit status
//   TARGET-replay FILE...   one run per file, in order, each written as
//                           "== FILE: status S, O bytes out, E bytes err\n",
//                           then its output, then its error stream
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "fuzz/in_process.hpp"

namespace {

std::string contents(std::istream& in) { return {std::istreambuf_iterator<char>(in), {}}; }

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        const std::string input = contents(std::cin);
        std::stringbuf out, err;
        const int status = fuzz::run_in_process(fuzz::this_target, input, out, err);
        std::cout << out.str() << std::flush;
        std::cerr << err.str() << std::flush;
        return status;
    }
    for (int k = 1; k < argc; ++k) {
        std::ifstream file(argv[k], std::ios::binary);
        const std::string input = contents(file);
        std::stringbuf out, err;
        const int status = fuzz::run_in_process(fuzz::this_target, input, out, err);
        std::cout << "== " << argv[k] << ": status " << status << ", " << out.str().size() << " bytes out, "
                  << err.str().size() << " bytes err\n"
                  << out.str() << err.str();
    }
    return 0;
}
