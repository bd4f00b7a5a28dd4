#include "testing/run_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace testing_suite {
namespace {

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() { check(pipe2(fd, O_CLOEXEC) == 0, "pipe2"); }
    ~Pipe() { close_read(); close_write(); }
    void close_read() { if (fd[0] >= 0) { close(fd[0]); fd[0] = -1; } }
    void close_write() { if (fd[1] >= 0) { close(fd[1]); fd[1] = -1; } }
};

}  // namespace

std::string program_path(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    return std::string(SUITE_BIN_DIR) + "/" + program;
}

Run run_program(const std::string& program, const std::string& input,
                const std::vector<std::string>& args) {
    // A child that stops reading must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    Pipe in, out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);

    const std::string path = program_path(program);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid;
    int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + path + ": " + std::strerror(spawned));
    in.close_read();
    out.close_write();
    err.close_write();
    fcntl(in.fd[1], F_SETFL, O_NONBLOCK);

    Run run;
    size_t written = 0;
    if (input.empty()) in.close_write();
    char buffer[1 << 16];
    // Feed standard input and drain both outputs together, so that no pipe fills
    // up while the child waits on another.
    while (out.fd[0] >= 0 || err.fd[0] >= 0) {
        pollfd fds[3];
        int count = 0;
        auto watch = [&](int fd, short events) {
            if (fd >= 0) fds[count++] = {fd, events, 0};
        };
        watch(in.fd[1], POLLOUT);
        watch(out.fd[0], POLLIN);
        watch(err.fd[0], POLLIN);
        if (poll(fds, count, -1) < 0) {
            check(errno == EINTR, "poll");
            continue;
        }
        for (int i = 0; i < count; ++i) {
            if (fds[i].revents == 0) continue;
            int fd = fds[i].fd;
            if (fd == in.fd[1]) {
                ssize_t n = write(fd, input.data() + written, input.size() - written);
                if (n > 0) written += n;
                if (n < 0 && errno != EAGAIN) written = input.size();  // the child closed its input
                if (written == input.size()) in.close_write();
            } else {
                ssize_t n = read(fd, buffer, sizeof buffer);
                if (n > 0) {
                    (fd == out.fd[0] ? run.out : run.err).append(buffer, n);
                } else if (n == 0 || errno != EINTR) {
                    (fd == out.fd[0] ? out : err).close_read();
                }
            }
        }
    }
    in.close_write();
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) check(errno == EINTR, "waitpid");
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return run;
}

void expect_case(const std::string& program, const Case& c) {
    SCOPED_TRACE(program + " / " + c.name + " / input \"" + escaped(c.input) + "\"");
    Run run = run_program(program, c.input, c.args);
    EXPECT_EQ(escaped(run.out), escaped(c.out));
    EXPECT_EQ(escaped(run.err), escaped(c.err));
    EXPECT_EQ(run.status, c.status);
}

std::string escaped(const std::string& bytes) {
    std::string text;
    for (unsigned char ch : bytes) {
        if (ch == '\n') text += "\\n";
        else if (ch == '\t') text += "\\t";
        else if (ch == '\r') text += "\\r";
        else if (ch == '\\') text += "\\\\";
        else if (ch >= 0x20 && ch < 0x7f) text += static_cast<char>(ch);
        else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", ch);
            text += hex;
        }
    }
    return text;
}

}  // namespace testing_suite
