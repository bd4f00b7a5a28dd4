#include "fuzz/in_process.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "common/fail.hpp"

namespace fuzz {

namespace {

// What fail() throws in place of the exit. It derives from nothing that a
// program catches (std::bad_alloc, std::exception), so it reaches the runner.
struct RunEnded {
    int status;
};

[[noreturn]] void end_run(int status) { throw RunEnded{status}; }

// A stream's buffer and formatting (tie, flags, precision, locale), put back
// when the run is over.
class SavedStream {
public:
    explicit SavedStream(std::ios& stream) : stream_(stream), buffer_(stream.rdbuf()), format_(nullptr) {
        format_.copyfmt(stream);
    }
    ~SavedStream() {
        stream_.copyfmt(format_);
        stream_.clear();
        stream_.rdbuf(buffer_);
    }
    SavedStream(const SavedStream&) = delete;
    SavedStream& operator=(const SavedStream&) = delete;

private:
    std::ios& stream_;
    std::streambuf* buffer_;
    std::ios format_;
};

void check(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string(what) + ": " + std::to_string(errno));
}

// Descriptor 0 holding the input for one run, and the process's own back after it.
class InputDescriptor {
public:
    explicit InputDescriptor(std::string_view input) : saved_(dup(STDIN_FILENO)) {
        static const int file = memfd_create("input", MFD_CLOEXEC);
        check(file >= 0 && saved_ >= 0, "cannot make the input descriptor");
        check(ftruncate(file, 0) == 0 && pwrite(file, input.data(), input.size(), 0) == std::ssize(input) &&
                  lseek(file, 0, SEEK_SET) == 0 && dup2(file, STDIN_FILENO) == STDIN_FILENO,
              "cannot write the input descriptor");
    }
    ~InputDescriptor() {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }
    InputDescriptor(const InputDescriptor&) = delete;
    InputDescriptor& operator=(const InputDescriptor&) = delete;

private:
    int saved_;
};

// Once per process, before any run. A program that unsynchronises the standard
// streams would otherwise, on its first call, give them new buffers on the
// process's own descriptors in place of the run's; output does not depend on
// the set-up, since every run writes to buffers.
void prepare_process() {
    static const bool prepared = [] {
        std::ios::sync_with_stdio(false);
        set_failure_end(end_run);
        return true;
    }();
    static_cast<void>(prepared);
}

int run_main(const Target& target) {
    std::vector<std::string> words{target.name};
    words.insert(words.end(), target.arguments.begin(), target.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    try {
        return target.main(static_cast<int>(words.size()), argv.data());
    } catch (const RunEnded& ended) {
        return ended.status;
    }
}

}  // namespace

int run_in_process(const Target& target, std::string_view input, std::streambuf& out, std::streambuf& err) {
    prepare_process();
    std::stringbuf in{std::string(input), std::ios::in};
    int status = 0;
    {
        const InputDescriptor descriptor(input);
        const SavedStream saved_in(std::cin), saved_out(std::cout), saved_err(std::cerr);
        std::cin.rdbuf(&in);
        std::cout.rdbuf(&out);
        std::cerr.rdbuf(&err);
        program_invocation_short_name = const_cast<char*>(target.name);
        status = run_main(target);
        // As at a process's exit.
        std::cout.flush();
        std::cerr.flush();
    }
    target.clear_state(input);
    return status;
}

}  // namespace fuzz
