/*
 * Starts a program in its own process group and serves its pipes and its end from one poll loop
 * until it has ended and its outputs are closed, or the deadline passes. Pipe, ChildEnd and Spawn
 * own the descriptors and spawn settings, so an exception releases them. Both public overloads
 * lead to the same function, which kills what is left of the group, and only then reaps the child
 * and fills in its times and status.
 */
#include "common/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

// Reads errno for the message, so nothing that may change errno should come between the failing
// call and this one.
void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// Owns both ends. A closed end is -1, which makes closing twice harmless and lets the poll loop
// skip it. Close-on-exec keeps these descriptors out of other children started meanwhile: one
// holding a write end would delay the end of file. The copies that dup2 makes for the child stay
// open.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() { check(pipe2(fd, O_CLOEXEC) == 0, "pipe2"); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() { close_read(), close_write(); }
    void close_read() { close_end(0); }
    void close_write() { close_end(1); }
    void close_end(int k) {
        if (fd[k] >= 0) close(fd[k]), fd[k] = -1;
    }
};

// A descriptor that becomes readable when the child has ended.
struct ChildEnd {
    int fd;
    explicit ChildEnd(pid_t pid) : fd(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {}
    ChildEnd(const ChildEnd&) = delete;
    ChildEnd& operator=(const ChildEnd&) = delete;
    ~ChildEnd() {
        if (fd >= 0) close(fd);
    }
};

struct Spawn {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    Spawn(const Pipe& in, const InputFile* input_file, const Pipe& out, const Pipe& err, Outputs outputs) {
        posix_spawn_file_actions_init(&actions);
        // The file is opened in the child before the program starts, so a missing one is reported
        // as a failure of posix_spawn.
        if (input_file) posix_spawn_file_actions_addopen(&actions, 0, input_file->path.c_str(), O_RDONLY, 0);
        else posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
        if (outputs == Outputs::captured) {
            posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
            posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        }
        posix_spawnattr_init(&attributes);
        // Its own process group, so that a timeout ends whatever it started too;
        // and the default SIGPIPE, which this process ignores.
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Group 0 means a new group numbered like the child's pid, which is what lets kill(-pid)
        // reach all of it.
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    }
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;
    ~Spawn() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

// The input is either `input` through a pipe or, when given, `input_file`.
ChildRun run(const std::string& path, const std::vector<std::string>& args, const std::string& input,
             const InputFile* input_file, double limit_seconds, Outputs outputs, std::size_t output_limit) {
    using Clock = std::chrono::steady_clock;
    signal(SIGPIPE, SIG_IGN);
    Pipe in, out, err;
    // The pointers refer into `path` and `args`, which outlive the spawn; the list must end with a
    // null pointer.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const auto started = Clock::now();
    const auto deadline = started + std::chrono::duration<double>(limit_seconds);
    pid_t pid;
    {
        Spawn spawn(in, input_file, out, err, outputs);
        // The error comes back as the return value, not in errno.
        const int failed = posix_spawn(&pid, path.c_str(), &spawn.actions, &spawn.attributes, argv.data(), environ);
        if (failed) throw std::runtime_error("cannot start " + path + ": " + std::strerror(failed));
    }
    // While this process held its own copies of the write ends, reading the outputs would never
    // meet the end of file.
    in.close_read(), out.close_write(), err.close_write();
    if (outputs == Outputs::discarded) out.close_read(), err.close_read();
    // Poll promises only some room in the pipe. A blocking write of a large input could stall here
    // while the child stalls on a full output pipe.
    fcntl(in.fd[1], F_SETFL, O_NONBLOCK);
    // The child then meets the end of file at once. Input from a file comes this way too, as its
    // overload passes an empty string.
    if (input.empty()) in.close_write();
    const ChildEnd child_end(pid);
    if (child_end.fd < 0) {
        // The child is already running, so it is ended and reaped before the exception leaves it
        // behind.
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("cannot watch " + path + ": " + std::strerror(errno));
    }

    ChildRun outcome;
    std::size_t written = 0;
    bool ended = false;
    char buffer[1 << 16];
    // Input, both outputs and the child's end are served together, so that no
    // pipe fills up while the child waits on another, and the time limit holds
    // for a child that closes its outputs and runs on.
    while (!ended || out.fd[0] >= 0 || err.fd[0] >= 0) {
        // Rounded down to whole milliseconds, so less than one left counts as the limit reached.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            outcome.timed_out = true;
            kill(-pid, SIGKILL);
            break;
        }
        pollfd fds[4];
        int count = 0;
        // Closed descriptors are left out, and so is the child's end once seen: it stays readable
        // and would make every later poll return at once.
        for (auto [fd, events] : {std::pair{in.fd[1], POLLOUT},
                                  {out.fd[0], POLLIN},
                                  {err.fd[0], POLLIN},
                                  {ended ? -1 : child_end.fd, POLLIN}})
            if (fd >= 0) fds[count++] = {fd, static_cast<short>(events), 0};
        // Waits a second at most, which also keeps a very long limit within an int: 2500 ms left
        // are waited out as 1000, 1000 and 500.
        if (poll(fds, count, static_cast<int>(std::min<long long>(left, 1000))) < 0) {
            check(errno == EINTR, "poll");
            continue;
        }
        for (int k = 0; k < count; ++k) {
            // A hang-up or an error counts as well; the read or write below then finds out which.
            if (fds[k].revents == 0) continue;
            const int fd = fds[k].fd;
            if (fd == child_end.fd) {
                ended = true;
                // What it started must not hold its outputs open past its end.
                kill(-pid, SIGKILL);
            } else if (fd == in.fd[1]) {
                // May take only part: if 65536 of 100000 bytes go through, the next round offers
                // the other 34464.
                const ssize_t n = write(fd, input.data() + written, input.size() - written);
                if (n > 0) written += static_cast<std::size_t>(n);
                // With SIGPIPE ignored, a closed reader shows as an error here. Counting
                // everything as written closes the pipe and ends the feeding, without failing the
                // run.
                if (n < 0 && errno != EAGAIN && errno != EINTR) written = input.size();  // the child closed its input
                if (written == input.size()) in.close_write();
            } else {
                std::string& sink = fd == out.fd[0] ? outcome.out : outcome.err;
                const ssize_t n = read(fd, buffer, sizeof buffer);
                if (n > 0) sink.append(buffer, static_cast<std::size_t>(n));
                else if (n == 0 || errno != EINTR) (fd == out.fd[0] ? out : err).close_read();
                // Tested after appending, so a stream can hold up to one buffer more than the
                // limit.
                if (sink.size() > output_limit) {
                    outcome.too_much_output = true;
                    kill(-pid, SIGKILL);
                    // The rest of `fds` may name a descriptor just closed, so the round must stop
                    // here.
                    out.close_read(), err.close_read();
                    break;
                }
            }
        }
    }
    in.close_write();
    // The child is not reaped yet, so its group is still its own: nothing of it is left running.
    kill(-pid, SIGKILL);
    int status = 0;
    // Filled by wait4 for this child and the descendants it waited for, so runs in other threads
    // do not mix into the figures.
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) check(errno == EINTR, "wait4");
    outcome.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    auto seconds_of = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    outcome.user_seconds = seconds_of(usage.ru_utime);
    outcome.system_seconds = seconds_of(usage.ru_stime);
    outcome.peak_kib = usage.ru_maxrss;
    // A child ended by SIGKILL, signal 9, gives 137.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

}  // namespace

ChildRun run_child(const std::string& path, const std::vector<std::string>& args, const std::string& input,
                   double limit_seconds, Outputs outputs, std::size_t output_limit) {
    return run(path, args, input, nullptr, limit_seconds, outputs, output_limit);
}

ChildRun run_child(const std::string& path, const std::vector<std::string>& args, const InputFile& input,
                   double limit_seconds, Outputs outputs, std::size_t output_limit) {
    return run(path, args, "", &input, limit_seconds, outputs, output_limit);
}
