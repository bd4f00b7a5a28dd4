#pragma once
// One program's run on one input inside this process, as the fuzzing targets
// and their replays make it: the program's own main, under another name, with
// its command line; the input on standard input, both as std::cin and as
// descriptor 0 (the tools read files, "-" among them, from descriptors);
// standard output and the error stream written to the buffers given; and the
// exit of a failed run turned into the end of that run alone. Each run starts
// where the program's own process would: the streams as they were, and the
// program's tables as static initialisation leaves them.

#include <streambuf>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
    const char* name;                    // the program, as its error lines name it
    int (*main)(int argc, char** argv);  // the program's main
    std::vector<const char*> arguments;  // after the name
    // Puts back, after a run, the tables that the next run would see.
    void (*clear_state)(std::string_view input);
};

// The target of this executable, defined by its own file.
extern const Target this_target;

// Runs the target on `input`; returns the exit status.
int run_in_process(const Target& target, std::string_view input, std::streambuf& out, std::streambuf& err);

// Takes what is written and keeps nothing: the fuzzing runs' output, of any size.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
};

}  // namespace fuzz
