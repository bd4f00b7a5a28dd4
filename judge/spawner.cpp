#include "judge/spawner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "judge/control_group.hpp"

namespace judge {

namespace {

using Clock = std::chrono::steady_clock;

// How long the judge waits for the spawner beyond a run's own deadline: it
// starts and stops runs in milliseconds, so a spawner that takes longer is stuck.
constexpr std::chrono::seconds spawner_grace(3);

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

// A request holds the limits, the program, its arguments and the files it is
// shown, each word ended by a NUL byte; it passes the test, the output and
// error pipes and the run's own socket.
constexpr std::size_t largest_message = 1 << 16;
constexpr std::size_t passed_count = 4;
using Passed = std::array<Descriptor, passed_count>;

// False when the other end is gone.
bool send_message(int socket, const std::string& text, const std::vector<int>& fds = {}) {
    iovec part{const_cast<char*>(text.data()), text.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(passed_count * sizeof(int))];
    if (!fds.empty()) {
        message.msg_control = control;
        message.msg_controllen = CMSG_SPACE(fds.size() * sizeof(int));
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(fds.size() * sizeof(int));
        std::memcpy(CMSG_DATA(header), fds.data(), fds.size() * sizeof(int));
    }
    while (sendmsg(socket, &message, MSG_NOSIGNAL) < 0)
        if (errno != EINTR) return false;
    return true;
}

// The next message, with the descriptors it passes; nothing at the other end's close.
std::optional<std::string> receive_message(int socket, Passed* fds = nullptr) {
    std::string text(largest_message, '\0');
    iovec part{text.data(), text.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(passed_count * sizeof(int))];
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t n;
    // A socket closed with a message of ours unread reports ECONNRESET once, before the messages it sent.
    while ((n = recvmsg(socket, &message, MSG_CMSG_CLOEXEC)) < 0)
        if (errno != EINTR && errno != ECONNRESET) return std::nullopt;
    if (n == 0) return std::nullopt;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_type != SCM_RIGHTS) continue;
        const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        std::array<int, passed_count> passed{};
        std::memcpy(passed.data(), CMSG_DATA(header), std::min(count, passed_count) * sizeof(int));
        for (std::size_t k = 0; k < count && k < passed_count; ++k)
            if (fds) (*fds)[k] = Descriptor(passed[k]);
            else close(passed[k]);
    }
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::string encode(const Program& program, const Limits& limits) {
    std::ostringstream request;
    request.precision(17);
    request << limits.time_seconds << '\0' << limits.memory_bytes << '\0' << limits.output_bytes << '\0'
            << limits.processes << '\0' << program.path << '\0' << program.argv.size() << '\0';
    for (const std::string& word : program.argv) request << word << '\0';
    for (const std::string& file : program.shown) request << file << '\0';
    return request.str();
}

struct Request {
    Program program;
    Limits limits;
};

std::optional<Request> decode(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (words.size() < 6) return std::nullopt;
    Request request;
    request.limits = {std::stod(words[0]), std::stoll(words[1]), std::stoll(words[2]), std::stoll(words[3])};
    request.program.path = words[4];
    const std::size_t count = std::stoul(words[5]);
    if (count == 0 || words.size() < 6 + count) return std::nullopt;
    request.program.argv.assign(words.begin() + 6, words.begin() + 6 + static_cast<std::ptrdiff_t>(count));
    request.program.shown.assign(words.begin() + 6 + static_cast<std::ptrdiff_t>(count), words.end());
    return request;
}

std::string measure_name(Measure measure) {
    return measure == Measure::control_group ? "control_group" : measure == Measure::rlimits ? "rlimits" : "none";
}

// ---- The spawner's side ----

struct Running {
    LaunchPointer launch;
    std::optional<RunGroup> group;
    StartedRun started;
    Descriptor end, status, reply;
    bool listening = true;  // the judge's side of the run is still there
};

double seconds_of(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Reaps the ended run and tells the judge its figures.
void finish(Running& run, bool measured_by_group) {
    int init_status = 0;
    rusage usage{};
    while (wait4(run.started.init, &init_status, 0, &usage) < 0 && errno == EINTR) {}
    const int status = program_status(run.started);
    double cpu = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
    std::int64_t peak_kib = usage.ru_maxrss;
    bool reached = false;
    if (measured_by_group && run.group) {
        const GroupFigures figures = run.group->figures();
        cpu = figures.cpu_seconds;
        peak_kib = figures.peak_bytes / 1024;
        reached = figures.processes_reached;
    }
    std::ostringstream report;
    report.precision(17);
    report << "end " << status << " " << cpu << " " << peak_kib << " " << reached;
    if (run.listening) send_message(run.reply.get(), report.str());
}

// Starts the run of one request, or tells the judge why it cannot.
std::unique_ptr<Running> begin(const std::string& text, Passed& passed,
                               const std::shared_ptr<const Confinement>& confinement, const ControlGroups* groups,
                               std::int64_t number) {
    auto pointer = std::make_unique<Running>();
    Running& run = *pointer;
    run.reply = std::move(passed[3]);
    const std::optional<Request> request = run.reply.get() >= 0 ? decode(text) : std::nullopt;
    if (!request) return nullptr;
    try {
        if (groups) run.group.emplace(groups->run(number, request->limits));
        run.launch = prepare(confinement, request->program, request->limits, groups != nullptr);
        run.started =
            start(*run.launch, {passed[0].get(), passed[1].get(), passed[2].get()}, run.group ? &*run.group : nullptr);
    } catch (const std::exception& error) {
        send_message(run.reply.get(), std::string("trouble ") + error.what());
        return nullptr;
    }
    run.end = Descriptor(run.started.end);
    run.status = Descriptor(run.started.status);
    // The run holds its own copies; the output pipes end when the run's processes do.
    for (Descriptor& descriptor : passed) descriptor.reset();
    // Without a run to tell, the program is not left to run unwatched.
    if (!send_message(run.reply.get(), "started")) {
        run.listening = false;
        kill_run(run.started);
    }
    return pointer;
}

// The runs' inits share the spawner's memory, and with it the command line
// that /proc shows, which is the judge's: blanked, so that a run's /proc/1
// shows nothing of it.
void blank_command_line() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the name's closing parenthesis start with the third;
    // the command line's bounds are the 48th and the 49th.
    std::istringstream fields(text.substr(text.rfind(')') + 1));
    std::string field;
    for (int k = 3; k < 48 && fields >> field; ++k) {}
    std::uint64_t start = 0, end = 0;
    if (!(fields >> start >> end) || start >= end) return;
    const int memory = open("/proc/self/mem", O_WRONLY | O_CLOEXEC);
    const std::string zeros(end - start, '\0');
    if (memory >= 0) (void)!pwrite(memory, zeros.data(), zeros.size(), static_cast<off_t>(start));
    close(memory);
}

// Serves requests until the judge closes its end, then ends every run still going.
[[noreturn]] void serve(int requests, bool sandboxed, pid_t judge) {
    // The judge's end, even by SIGKILL, ends the spawner, and the spawner's its runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != judge) _exit(0);
    // Interrupting the judge ends it, and with it its socket, which ends the runs here.
    signal(SIGINT, SIG_IGN);
    signal(SIGQUIT, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    signal(SIGCHLD, SIG_DFL);
    blank_command_line();
    std::shared_ptr<const Confinement> confinement;
    try {
        confinement = confine(sandboxed);
    } catch (const std::exception& error) {
        send_message(requests, std::string("refused ") + error.what());
        _exit(0);
    }
    std::unique_ptr<ControlGroups> groups = sandboxed ? ControlGroups::make() : nullptr;
    const Measure measure = !sandboxed ? Measure::no_sandbox : groups ? Measure::control_group : Measure::rlimits;
    send_message(requests, "ready " + measure_name(measure));
    std::vector<std::unique_ptr<Running>> running;
    std::int64_t number = 0;
    for (;;) {
        std::vector<pollfd> fds = {{requests, POLLIN, 0}};
        for (const auto& run : running) {
            fds.push_back({run->end.get(), POLLIN, 0});
            fds.push_back({run->listening ? run->reply.get() : -1, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        for (std::size_t k = running.size(); k-- > 0;) {
            Running& run = *running[k];
            // A message from the judge asks to stop the run, and its close means nobody waits for it.
            if (fds[2 + 2 * k].revents != 0) {
                run.listening = receive_message(run.reply.get()).has_value();
                kill_run(run.started);
            }
            if (fds[1 + 2 * k].revents != 0) {
                finish(run, groups != nullptr);
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
        if (fds[0].revents == 0) continue;
        Passed passed;
        const std::optional<std::string> request = receive_message(requests, &passed);
        if (!request) break;
        if (auto run = begin(*request, passed, confinement, groups.get(), ++number)) running.push_back(std::move(run));
    }
    for (const auto& run : running) {
        run->listening = false;
        kill_run(run->started);
        finish(*run, false);
    }
    running.clear();
    groups.reset();
    _exit(0);
}

// ---- The judge's side ----

JudgeFault spawner_fault(const std::string& what) { return JudgeFault("the spawner " + what); }

// Reads what the pipe holds; false at its end.
template <class Keep>
bool take(int pipe, Keep keep) {
    char buffer[1 << 16];
    const ssize_t n = read(pipe, buffer, sizeof buffer);
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    keep(std::string_view(buffer, static_cast<std::size_t>(n)));
    return true;
}

void read_end(const std::string& report, LimitedRun& run) {
    std::istringstream words(report);
    std::string word;
    int status = 0;
    if (!(words >> word >> status >> run.cpu_seconds >> run.peak_kib >> run.processes_reached) || word != "end")
        throw spawner_fault("sent a garbled report: " + report);
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// The test as an unnamed memory file that nobody can change.
Descriptor test_file(const std::string& input) {
    Descriptor file(static_cast<int>(syscall(SYS_memfd_create, "test", MFD_CLOEXEC | MFD_ALLOW_SEALING)));
    if (file.get() < 0) throw JudgeFault(std::string("cannot make the test's memory file: ") + std::strerror(errno));
    for (std::size_t written = 0; written < input.size();) {
        const ssize_t n = write(file.get(), input.data() + written, input.size() - written);
        if (n < 0 && errno != EINTR)
            throw JudgeFault(std::string("cannot write the test's memory file: ") + std::strerror(errno));
        written += static_cast<std::size_t>(std::max<ssize_t>(n, 0));
    }
    if (fcntl(file.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0 ||
        lseek(file.get(), 0, SEEK_SET) != 0)
        throw JudgeFault(std::string("cannot seal the test's memory file: ") + std::strerror(errno));
    return file;
}

std::array<Descriptor, 2> pipe_pair() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw JudgeFault(std::string("pipe2: ") + std::strerror(errno));
    return {Descriptor(fds[0]), Descriptor(fds[1])};
}

std::chrono::milliseconds left_until(Clock::time_point deadline) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
}

// Waits for the run's first message: it has started, or why not.
std::string first_message(int reply, Clock::time_point deadline) {
    pollfd wait{reply, POLLIN, 0};
    while (poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(0, left_until(deadline).count()))) <= 0)
        if (Clock::now() >= deadline) throw spawner_fault("did not start a run in time");
    std::optional<std::string> message = receive_message(reply);
    if (!message) throw spawner_fault("ended");
    return *message;
}

}  // namespace

std::string measure_line(Measure measure) {
    switch (measure) {
        case Measure::control_group:
            return "sandbox; memory, processes and processor time of the whole run (control group)";
        case Measure::rlimits:
            return "sandbox; memory and processor time of the processes the run waited for, processes by rlimit "
                   "(no control group)";
        case Measure::no_sandbox:
            return "no sandbox; memory and processor time of the program and the children it "
                   "waited for (rlimits)";
    }
    return "";
}

Spawner::Spawner(bool sandboxed) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        throw std::runtime_error(std::string("cannot make the spawner's socket: ") + std::strerror(errno));
    const pid_t judge = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("cannot fork the spawner: ") + std::strerror(errno));
    if (pid_ == 0) {
        close(pair[0]);
        serve(pair[1], sandboxed, judge);
    }
    close(pair[1]);
    socket_ = pair[0];
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    const std::optional<std::string> hello = receive_message(socket_);
    if (hello && hello->starts_with("refused ")) throw std::runtime_error(hello->substr(8));
    if (!hello || !hello->starts_with("ready ")) throw std::runtime_error("the spawner ended at its start");
    for (Measure measure : {Measure::control_group, Measure::rlimits, Measure::no_sandbox})
        if (hello->substr(6) == measure_name(measure)) measure_ = measure;
}

Spawner::~Spawner() {
    close(socket_);
    // A spawner that does not end promptly is stuck, and killed; its runs end with it.
    pollfd ended{pidfd_, POLLIN, 0};
    if (pidfd_ < 0 || poll(&ended, 1, static_cast<int>(std::chrono::milliseconds(spawner_grace).count())) <= 0)
        kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    if (pidfd_ >= 0) close(pidfd_);
}

bool Spawner::fits(const Program& program) { return encode(program, {}).size() <= largest_message; }

LimitedRun Spawner::run(const Program& program, const std::string& input, const Limits& limits) {
    Descriptor test = test_file(input);
    auto [output, written] = pipe_pair();
    auto [errors, error_end] = pipe_pair();
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        throw JudgeFault(std::string("socketpair: ") + std::strerror(errno));
    Descriptor reply(pair[0]), passed(pair[1]);
    {
        const std::lock_guard lock(sending_);
        if (!send_message(socket_, encode(program, limits), {test.get(), written.get(), error_end.get(), passed.get()}))
            throw spawner_fault(std::string("cannot be reached: ") + std::strerror(errno));
    }
    test.reset();
    written.reset();
    error_end.reset();
    passed.reset();

    const auto deadline_after = [&](Clock::time_point from) {
        return from +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(2 * limits.time_seconds + 1));
    };
    LimitedRun run;
    const std::string first = first_message(reply.get(), deadline_after(Clock::now()) + spawner_grace);
    if (first.starts_with("trouble ")) {
        run.started = false;
        run.trouble = first.substr(8);
        return run;
    }
    if (first != "started") throw spawner_fault("sent a garbled report: " + first);
    const auto started = Clock::now();
    const auto deadline = deadline_after(started);
    std::optional<Clock::time_point> stopped;
    bool output_open = true, error_open = true;
    std::optional<std::string> end;
    const auto keep_output = [&](std::string_view bytes) {
        const auto room =
            static_cast<std::size_t>(std::max<std::int64_t>(0, limits.output_bytes + 1 - std::ssize(run.out)));
        run.out.append(bytes.substr(0, std::min(room, bytes.size())));
        run.output_exceeded = run.output_exceeded || std::ssize(run.out) > limits.output_bytes;
    };
    const auto keep_error = [&](std::string_view bytes) {
        run.err.append(bytes);
        if (run.err.size() > error_bytes) run.err.erase(0, run.err.size() - error_bytes);
    };
    // The output while the program runs; once the run has ended, what is left
    // (every process of a sandboxed run has ended with it).
    while (!end || output_open || error_open) {
        const auto now = Clock::now();
        if (end && now >= deadline) break;
        if (!end && !stopped && (now >= deadline || run.output_exceeded)) {
            run.wall_timeout = now >= deadline;
            // Nothing to do when the spawner has just closed the run's socket: its report is there to read.
            send(reply.get(), "stop", 4, MSG_NOSIGNAL | MSG_DONTWAIT);
            stopped = now;
        }
        if (stopped && !end && now >= *stopped + spawner_grace)
            throw spawner_fault("did not end a run within " + std::to_string(spawner_grace.count()) +
                                " s of being asked to stop it");
        const Clock::time_point next = stopped ? *stopped + spawner_grace : deadline;
        pollfd fds[3] = {{output_open ? output.get() : -1, POLLIN, 0},
                         {error_open ? errors.get() : -1, POLLIN, 0},
                         {end ? -1 : reply.get(), POLLIN, 0}};
        const auto wait = std::clamp<std::int64_t>(left_until(next).count(), 1, 1000);
        if (poll(fds, 3, static_cast<int>(wait)) < 0 && errno != EINTR)
            throw JudgeFault(std::string("poll: ") + std::strerror(errno));
        if (fds[0].revents != 0 && !take(output.get(), keep_output)) output_open = false;
        if (fds[1].revents != 0 && !take(errors.get(), keep_error)) error_open = false;
        if (fds[2].revents != 0) {
            end = receive_message(reply.get());
            if (!end) throw spawner_fault("ended");
            run.wall_seconds = std::chrono::duration<double>(Clock::now() - started).count();
        }
    }
    read_end(*end, run);
    return run;
}

}  // namespace judge
