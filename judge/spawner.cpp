#include "judge/spawner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace judge {

namespace {

using Clock = std::chrono::steady_clock;

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// A request holds the limits, the input's path and the command, each ended by
// a NUL byte; it passes the program's output pipe and the run's own socket.
constexpr std::size_t largest_message = 1 << 16;

// False when the other end is gone.
bool send_message(int socket, const std::string& text, std::array<int, 2> fds = {-1, -1}) {
    iovec part{const_cast<char*>(text.data()), text.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof fds)];
    if (fds[0] >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof fds);
        std::memcpy(CMSG_DATA(header), fds.data(), sizeof fds);
    }
    while (sendmsg(socket, &message, MSG_NOSIGNAL) < 0)
        if (errno != EINTR) return false;
    return true;
}

void send_to_spawner(int socket, const std::string& text, std::array<int, 2> fds = {-1, -1}) {
    if (!send_message(socket, text, fds))
        throw std::runtime_error(std::string("cannot reach the spawner: ") + std::strerror(errno));
}

// The next message, with the descriptors it passes; nothing at the other end's close.
std::optional<std::string> receive_message(int socket, std::array<Descriptor, 2>* fds = nullptr) {
    std::string text(largest_message, '\0');
    iovec part{text.data(), text.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(2 * sizeof(int))];
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t n;
    while ((n = recvmsg(socket, &message, MSG_CMSG_CLOEXEC)) < 0)
        if (errno != EINTR) return std::nullopt;
    if (n == 0) return std::nullopt;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header && fds; header = CMSG_NXTHDR(&message, header))
        if (header->cmsg_type == SCM_RIGHTS && header->cmsg_len == CMSG_LEN(2 * sizeof(int))) {
            std::array<int, 2> passed;
            std::memcpy(passed.data(), CMSG_DATA(header), sizeof passed);
            (*fds)[0] = Descriptor(passed[0]);
            (*fds)[1] = Descriptor(passed[1]);
        }
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// ---- The spawner's side ----

// The address-space guard: well above the memory limit, so that the peak is
// what decides, yet bounded, so that a runaway allocation fails.
rlim_t address_guard(std::int64_t memory_bytes) {
    return static_cast<rlim_t>(std::max(2 * memory_bytes, memory_bytes + (std::int64_t{1} << 30)));
}

void set_limit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

struct Request {
    Limits limits;
    std::string input;
    std::vector<std::string> command;
};

Request request_of(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        words.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    if (words.size() < 5) return {};
    return {{std::stod(words[0]), std::stoll(words[1]), std::stoll(words[2])},
            words[3],
            std::vector<std::string>(words.begin() + 4, words.end())};
}

// In the forked child: its own group, its input and outputs, its limits, then the program.
[[noreturn]] void start_program(const Request& request, int out, int failure) {
    setpgid(0, 0);
    const int in = open(request.input.c_str(), O_RDONLY | O_CLOEXEC);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (in >= 0) dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    if (null >= 0) dup2(null, STDERR_FILENO);
    const auto seconds = static_cast<rlim_t>(std::floor(request.limits.time_seconds)) + 1;
    const rlimit processor{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &processor);
    set_limit(RLIMIT_AS, address_guard(request.limits.memory_bytes));
    set_limit(RLIMIT_STACK, static_cast<rlim_t>(request.limits.memory_bytes));
    set_limit(RLIMIT_FSIZE, static_cast<rlim_t>(request.limits.output_bytes));
    set_limit(RLIMIT_CORE, 0);
    for (int signal_number : {SIGPIPE, SIGINT, SIGQUIT}) signal(signal_number, SIG_DFL);
    std::vector<char*> argv;
    for (const std::string& word : request.command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    int error = in < 0 ? errno : 0;
    if (error == 0) {
        execvp(argv[0], argv.data());
        error = errno;
    }
    (void)!write(failure, &error, sizeof error);
    _exit(127);
}

struct Child {
    pid_t pid;
    Descriptor end;    // readable when the program has ended
    Descriptor reply;  // the run's own socket
};

double seconds_of(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Kills what is left of the program's group while the group is still its own, then reaps it.
void finish(Child& child) {
    kill(-child.pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child.pid, &status, 0, &usage) < 0 && errno == EINTR) {}
    std::ostringstream report;
    report.precision(17);
    report << "end " << status << " " << seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime) << " "
           << usage.ru_maxrss;
    // Nothing to do when the run that asked is gone.
    send_message(child.reply.get(), report.str());
}

// Starts the program of one request; tells the run how it went.
std::optional<Child> start(const std::string& text, std::array<Descriptor, 2>& fds) {
    const Request request = request_of(text);
    if (request.command.empty() || fds[0].get() < 0) return std::nullopt;
    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) start_program(request, fds[0].get(), failure[1]);
    close(failure[1]);
    Descriptor reason(failure[0]);
    fds[0].reset();
    int error = 0;
    if (pid < 0 || read(reason.get(), &error, sizeof error) == sizeof error) {
        if (pid > 0) waitpid(pid, nullptr, 0);
        const std::string what = pid < 0 ? "cannot fork" : "cannot start " + request.command[0];
        send_message(fds[1].get(), "trouble " + what + ": " + std::strerror(pid < 0 ? errno : error));
        return std::nullopt;
    }
    setpgid(pid, pid);
    Child child{pid, Descriptor(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))), std::move(fds[1])};
    // Without a way to learn of its end, or a run to tell, the program is not left to run unwatched.
    if (child.end.get() < 0 || !send_message(child.reply.get(), "started")) {
        finish(child);
        return std::nullopt;
    }
    return child;
}

// Serves requests until the judge closes its end, then ends every program still running.
[[noreturn]] void serve(int requests) {
    // Interrupting the judge ends it, and with it its socket, which ends the programs here.
    signal(SIGINT, SIG_IGN);
    signal(SIGQUIT, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    std::vector<Child> running;
    for (;;) {
        std::vector<pollfd> fds = {{requests, POLLIN, 0}};
        for (const Child& child : running) {
            fds.push_back({child.end.get(), POLLIN, 0});
            fds.push_back({child.reply.get(), POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        for (std::size_t k = running.size(); k-- > 0;) {
            Child& child = running[k];
            // A message from the run asks to stop the program, and its close means the run is gone.
            if (fds[2 + 2 * k].revents != 0) {
                receive_message(child.reply.get());
                kill(-child.pid, SIGKILL);
            }
            if (fds[1 + 2 * k].revents != 0) {
                finish(child);
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
        if (fds[0].revents == 0) continue;
        std::array<Descriptor, 2> passed;
        const std::optional<std::string> request = receive_message(requests, &passed);
        if (!request) {
            for (Child& child : running) finish(child);
            _exit(0);
        }
        if (auto child = start(*request, passed)) running.push_back(std::move(*child));
    }
}

// ---- The judge's side ----

// Reads what the pipe holds into the output, up to the limit and one byte; false at its end.
bool take_output(int pipe, std::int64_t limit, LimitedRun& run) {
    char buffer[1 << 16];
    const ssize_t n = read(pipe, buffer, sizeof buffer);
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    const auto room = static_cast<std::size_t>(std::max<std::int64_t>(0, limit + 1 - std::ssize(run.out)));
    run.out.append(buffer, std::min(room, static_cast<std::size_t>(n)));
    run.output_exceeded = run.output_exceeded || std::ssize(run.out) > limit;
    return true;
}

void read_end(const std::string& report, LimitedRun& run) {
    std::istringstream words(report);
    std::string word;
    int status = 0;
    if (!(words >> word >> status >> run.cpu_seconds >> run.peak_kib) || word != "end")
        throw std::runtime_error("the spawner's report is garbled: " + report);
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

}  // namespace

Spawner::Spawner() {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        throw std::runtime_error(std::string("cannot make the spawner's socket: ") + std::strerror(errno));
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("cannot fork the spawner: ") + std::strerror(errno));
    if (pid_ == 0) {
        close(pair[0]);
        serve(pair[1]);
    }
    close(pair[1]);
    socket_ = pair[0];
}

Spawner::~Spawner() {
    close(socket_);
    waitpid(pid_, nullptr, 0);
}

LimitedRun Spawner::run(const std::vector<std::string>& command, const std::filesystem::path& input,
                        const Limits& limits) {
    std::ostringstream request;
    request.precision(17);
    request << limits.time_seconds << '\0' << limits.memory_bytes << '\0' << limits.output_bytes << '\0'
            << input.string() << '\0';
    for (const std::string& word : command) request << word << '\0';
    if (request.str().size() > largest_message) throw std::runtime_error("the command line is too long");
    int out[2], pair[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    Descriptor output(out[0]), written(out[1]);
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        throw std::runtime_error(std::string("socketpair: ") + std::strerror(errno));
    Descriptor reply(pair[0]), passed(pair[1]);
    {
        const std::lock_guard lock(sending_);
        send_to_spawner(socket_, request.str(), {written.get(), passed.get()});
    }
    written.reset();
    passed.reset();

    LimitedRun run;
    const std::optional<std::string> first = receive_message(reply.get());
    if (!first) throw std::runtime_error("the spawner ended");
    if (first->starts_with("trouble ")) {
        run.started = false;
        run.trouble = first->substr(8);
        return run;
    }
    const auto started = Clock::now();
    const auto deadline = started + std::chrono::duration<double>(2 * limits.time_seconds + 1);
    bool open = true, stopped = false;
    std::optional<std::string> end;
    // The output while the program runs; once it has ended, what is left, until
    // the deadline at most, since a process that left its group may hold it open.
    while (!end || open) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 && end) break;
        if (!end && !stopped && (left <= 0 || run.output_exceeded)) {
            run.wall_timeout = left <= 0;
            send_to_spawner(reply.get(), "stop");
            stopped = true;
        }
        pollfd fds[2] = {{open ? output.get() : -1, POLLIN, 0}, {end ? -1 : reply.get(), POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(std::clamp<long long>(left, 1, 1000))) < 0 && errno != EINTR)
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        if (fds[0].revents != 0 && !take_output(output.get(), limits.output_bytes, run)) open = false;
        if (fds[1].revents != 0) {
            end = receive_message(reply.get());
            if (!end) throw std::runtime_error("the spawner ended");
            run.wall_seconds = std::chrono::duration<double>(Clock::now() - started).count();
        }
    }
    read_end(*end, run);
    return run;
}

}  // namespace judge
