// The entry point of libFuzzer and of AFL++'s driver: one input, one run of
// the target in this process, its output thrown away. A crash, a sanitizer's
// report or a run past the time limit is what the fuzzer looks for; the exit
// status of a refused input is an ordinary outcome.
#include <cstddef>
#include <cstdint>

#include "fuzz/in_process.hpp"

// NOLINTNEXTLINE(readability-identifier-naming): the name both fuzzers call
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Discard out;
    static fuzz::Discard err;
    fuzz::run_in_process(fuzz::this_target, {reinterpret_cast<const char*>(data), size}, out, err);
    return 0;
}
