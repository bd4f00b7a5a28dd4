/*
 * Runs a program under limits through a second process and turns that process's report into a
 * LimitedRun. run_limited builds the launcher's command line and runs it; in the launcher,
 * launch_limited forks a child that sets its own limits and executes the program. The launcher
 * then relays output through Relay until the program has ended and its output is closed, or the
 * deadline passes, and reaps it for the measurements. The two halves share only text, the argument
 * order and the one-line report, so a change to either needs both sides changed.
 */
#include "tools/limited_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "common/child_process.hpp"

namespace tools {

namespace {

using Clock = std::chrono::steady_clock;

// The address-space guard: well above the memory limit, so that the peak is
// what decides, yet bounded, so that a runaway allocation fails.
rlim_t address_guard(std::int64_t memory_bytes) {
    // For 256 MiB the guard is 1280 MiB, one GiB more; above 1 GiB doubling is the larger, so 2
    // GiB gives 4 GiB.
    return static_cast<rlim_t>(std::max(2 * memory_bytes, memory_bytes + (std::int64_t{1} << 30)));
}

void set_limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    setrlimit(resource, &limit);
}

// In the forked child: its own group, its outputs, its limits, then the program.
[[noreturn]] void start_program(const std::vector<std::string>& command, const Limits& limits, int out, int failure) {
    // Child and launcher both set the group, so it exists whichever runs first and a later kill of
    // -child finds it.
    setpgid(0, 0);
    // The copy made by dup2 does not carry close-on-exec, so standard output survives the exec
    // while the pipes' own descriptors close.
    dup2(out, STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) dup2(null, STDERR_FILENO);
    // This limit counts whole seconds, and the floor plus one stays above the time asked for: 2
    // and 2.5 both give 3, with the hard limit at 4.
    const auto seconds = static_cast<rlim_t>(std::floor(limits.time_seconds)) + 1;
    set_limit(RLIMIT_CPU, seconds, seconds + 1);
    set_limit(RLIMIT_AS, address_guard(limits.memory_bytes), address_guard(limits.memory_bytes));
    set_limit(RLIMIT_STACK, static_cast<rlim_t>(limits.memory_bytes), static_cast<rlim_t>(limits.memory_bytes));
    // Covers the files the program writes; its standard output is a pipe, which this limit does
    // not bound, so Relay counts that.
    set_limit(RLIMIT_FSIZE, static_cast<rlim_t>(limits.output_bytes), static_cast<rlim_t>(limits.output_bytes));
    set_limit(RLIMIT_CORE, 0, 0);
    signal(SIGPIPE, SIG_DFL);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when the exec failed. _exit then leaves without running the exit handlers or
    // flushing the buffers copied from the launcher.
    const int error = errno;
    (void)!write(failure, &error, sizeof error);
    _exit(127);
}

// Passes the program's output on to the launcher's own, up to the limit and one byte.
struct Relay {
    std::int64_t limit;
    std::int64_t passed = 0;
    bool exceeded = false;

    // Reads what is there; false at the end of the output.
    bool pass(int from) {
        char buffer[1 << 16];
        const ssize_t n = read(from, buffer, sizeof buffer);
        if (n < 0) return errno == EINTR || errno == EAGAIN;
        if (n == 0) return false;
        // With a limit of 10 and 8 bytes passed, room is 3: a read of 5 writes 3, but all 5 are
        // counted, so passed becomes 13 and exceeded is set.
        const std::int64_t room = std::max<std::int64_t>(0, limit + 1 - passed);
        const std::int64_t kept = std::min<std::int64_t>(n, room);
        for (std::int64_t done = 0; done < kept;) {
            const ssize_t w = write(STDOUT_FILENO, buffer + done, static_cast<std::size_t>(kept - done));
            if (w <= 0 && errno != EINTR) break;
            if (w > 0) done += w;
        }
        passed += n;
        exceeded = exceeded || passed > limit;
        return true;
    }
};

Limits limits_of(const std::vector<std::string>& arguments) {
    return {std::stod(arguments.at(0)), std::stoll(arguments.at(1)), std::stoll(arguments.at(2))};
}

double seconds_of(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

int launch_limited(const std::vector<std::string>& arguments) {
    if (arguments.size() < 5 || arguments[3] != "--") return 2;
    const Limits limits = limits_of(arguments);
    const std::vector<std::string> command(arguments.begin() + 4, arguments.end());
    int out[2], failure[2];
    // A successful exec closes the last write end of the second pipe, so the read below returns 0
    // instead of an error number.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(failure, O_CLOEXEC) != 0) return 1;
    const auto started = Clock::now();
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) start_program(command, limits, out[1], failure[1]);
    setpgid(child, child);
    // While the launcher held these write ends open, neither pipe could reach its end.
    close(out[1]);
    close(failure[1]);
    int error = 0;
    if (read(failure[0], &error, sizeof error) == sizeof error) {
        waitpid(child, nullptr, 0);
        std::cerr << "trouble cannot start " << command[0] << ": " << std::strerror(error) << std::endl;
        return 0;
    }
    const int end = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    const auto deadline = started + std::chrono::duration<double>(2 * limits.time_seconds + 1);
    Relay relay{limits.output_bytes};
    bool ended = false, wall = false, open = true;
    // Until the program ends; its output while it runs, then what is left once
    // its group is gone, so that a process it left behind cannot hold the
    // output open beyond the deadline.
    while (!ended || open) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            // Once the program has ended, the deadline only cuts off output still held open, which
            // is no timeout of the program.
            wall = !ended;
            kill(-child, SIGKILL);
            break;
        }
        // poll skips a negative descriptor, so a closed output or an ended program does not wake
        // the loop over and over.
        pollfd fds[2] = {{open ? out[0] : -1, POLLIN, 0}, {ended || end < 0 ? -1 : end, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(std::min<long long>(left, end < 0 ? 10 : 1000))) < 0 && errno != EINTR) break;
        if (fds[0].revents != 0 && !relay.pass(out[0])) open = false;
        if (relay.exceeded) kill(-child, SIGKILL);
        const bool gone = end < 0 ? waitid(P_PID, static_cast<id_t>(child), nullptr, WEXITED | WNOHANG | WNOWAIT) == 0
                                  : fds[1].revents != 0;
        if (!ended && gone) {
            ended = true;
            // The program is not reaped yet, so its number cannot have passed to another process
            // and the kill reaches its own group.
            kill(-child, SIGKILL);
        }
    }
    const double wall_seconds = std::chrono::duration<double>(Clock::now() - started).count();
    int status = 0;
    rusage usage{};
    // Reaping comes after the kills above and yields the status together with the times and the
    // peak memory.
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {}
    std::cerr << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : 0) << " signal "
              << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << " cpu "
              << seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime) << " wall " << wall_seconds << " peak "
              << usage.ru_maxrss << " timeout " << wall << " output " << relay.exceeded << std::endl;
    return 0;
}

LimitedRun run_limited(const std::filesystem::path& launcher, const std::vector<std::string>& command,
                       const std::filesystem::path& input, const Limits& limits) {
    char time[32];
    std::snprintf(time, sizeof time, "%.17g", limits.time_seconds);
    std::vector<std::string> arguments = {launcher_option, time, std::to_string(limits.memory_bytes),
                                          std::to_string(limits.output_bytes), "--"};
    arguments.insert(arguments.end(), command.begin(), command.end());
    // The launcher stops the program at its own deadline; this one only guards against the launcher.
    const double backstop = 2 * limits.time_seconds + 11;
    // A limit of 2 s gives a backstop of 15 s, ten more than the launcher's own deadline of 5 s.
    // The extra byte matches the one Relay lets through.
    ChildRun launched = run_child(launcher.string(), arguments, InputFile{input.string()}, backstop, Outputs::captured,
                                  static_cast<std::size_t>(limits.output_bytes) + 1);
    LimitedRun run;
    run.out = std::move(launched.out);
    std::istringstream report(launched.err);
    std::string word;
    report >> word;
    if (word == "trouble") {
        run.started = false;
        std::getline(report >> std::ws, run.trouble);
        return run;
    }
    // The labels between the values are read into name and dropped, so the values must keep the
    // order in which launch_limited prints them. A different first word or a missing value throws.
    std::string name;
    if (word != "exit" ||
        !(report >> run.exit_status >> name >> run.signal >> name >> run.cpu_seconds >> name >> run.wall_seconds >>
          name >> run.peak_kib >> name >> run.wall_timeout >> name >> run.output_exceeded))
        throw std::runtime_error("the launcher of " + command[0] + " ended without its report" +
                                 (launched.timed_out ? " within its time" : ""));
    return run;
}

}  // namespace tools
