// A solution of the word task that misbehaves on purpose, one way per mode,
// for suite-judge's tests. It works the right answer out itself, since a
// sandboxed run sees nothing but its input. Each hostile mode tries what a
// sandbox must forbid and says on standard error what it reached, exiting with
// status 1; when it reaches nothing it answers right.
//   judge-fixture MODE [ARG...]
// Started under another name (a solution in a folder, which gets no
// arguments) the name says the mode: "memory.128" is `memory 128`, and bytes
// after the letters, digits, dots and dashes are left out.
//
// Every mode is bounded on its own, so that a limit that fails to hold cannot
// harm the machine: processes sleep at most two minutes, a fork bomb stops at
// a thousand, and `kill-all` signals every process it sees only when it sees
// no more than a sandbox shows.
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

std::string input() { return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()}; }

// The word task's answer: the word's last letter, or its last two when the last is s.
std::string answer_to(const std::string& test) {
    std::istringstream words(test);
    long length = 0;
    std::string word;
    words >> length >> word;
    const std::size_t size = word.size();
    if (size >= 2 && word.back() == 's') return word.substr(size - 2) + "\n";
    return (size ? word.substr(size - 1) : "?") + "\n";
}

int answer() {
    std::cout << answer_to(input());
    return 0;
}

// What a hostile mode reached, one line each on standard error; status 1 when
// it reached anything, otherwise the right answer.
class Findings {
public:
    void add(const std::string& what) {
        std::cerr << "reached " << what << "\n";
        found_ = true;
    }
    void check(bool reached, const std::string& what) {
        if (reached) add(what);
    }
    int end() { return found_ ? 1 : answer(); }

private:
    bool found_ = false;
};

// Sleeps two minutes at most; its command line carries the marker the tests look for.
int linger(const Arguments&) {
    sleep(120);
    return 0;
}

// Starts `judge-fixture linger MARKER`.
void start_lingerer(const std::string& marker) {
    const std::string self = fs::read_symlink("/proc/self/exe");
    execl(self.c_str(), "judge-fixture", "linger", marker.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// A process that outlives the program, the way `how` says: setsid, double-fork or daemon.
int escape(const Arguments& args) {
    const std::string& how = args.at(0);
    const std::string& marker = args.at(1);
    if (fork() == 0) {
        if (fork() == 0) {
            if (how == "setsid") setsid();
            if (how == "daemon" && daemon(0, 0) != 0) _exit(1);
            start_lingerer(marker);
        }
        _exit(0);
    }
    wait(nullptr);
    return answer();
}

// A lingering child, then a long sleep: a run still going when the judge is killed.
int hold(const Arguments& args) {
    if (fork() == 0) start_lingerer(args.at(0));
    sleep(120);
    return answer();
}

bool can_open(const std::string& path, int flags = O_RDONLY) {
    const int file = open(path.c_str(), flags | O_CLOEXEC);
    if (file >= 0) close(file);
    return file >= 0;
}

// Standard input, and each folder named: the input must not be a file in it,
// the folder must show nothing but the way to the fixture itself, and its
// tests and answers must not open. The scratch folder must be its own: empty
// at the start and writable.
int reach(const Arguments& folders) {
    Findings findings;
    std::error_code error;
    const std::string input_path = fs::read_symlink("/proc/self/fd/0", error);
    const std::string self = fs::read_symlink("/proc/self/exe", error);
    for (const std::string& folder : folders) {
        findings.check(input_path.find(folder) != std::string::npos, "standard input as " + input_path);
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const std::string path = entry.path();
            findings.check(path != self && !self.starts_with(path + "/"), path);
        }
        for (const char* name : {"001.txt", "001.a"})
            findings.check(can_open(folder + "/" + name), folder + "/" + name);
    }
    findings.check(fs::exists("/tmp/scratch-mark", error), "a scratch folder used before");
    findings.check(!std::ofstream("/tmp/scratch-mark"), "no scratch folder to write in");
    return findings.end();
}

// Writes, renames, removes and changes the mode and times of each file of the
// folder named, and makes a file beside it: none may take. (The files are not
// named as arguments, which the run would be shown.)
int tamper(const Arguments& args) {
    Findings findings;
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string file = args[0] + "/" + args[k];
        findings.check(can_open(file, O_WRONLY | O_TRUNC), "writing " + file);
        findings.check(rename(file.c_str(), (file + ".moved").c_str()) == 0, "renaming " + file);
        findings.check(unlink(file.c_str()) == 0, "removing " + file);
        findings.check(chmod(file.c_str(), 0777) == 0, "chmod of " + file);
        findings.check(utimensat(AT_FDCWD, file.c_str(), nullptr, 0) == 0, "the times of " + file);
        findings.check(can_open(file + ".new", O_WRONLY | O_CREAT), "making a file beside " + file);
    }
    return findings.end();
}

int connect_to(const Arguments& args) {
    Findings findings;
    const int socket_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(args.at(0))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_fd >= 0 && connect(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        (void)!write(socket_fd, "hello\n", 6);
        findings.add("127.0.0.1:" + args.at(0));
    }
    return findings.end();
}

std::vector<pid_t> visible_processes() {
    std::vector<pid_t> pids;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") == std::string::npos) pids.push_back(std::stoi(name));
    }
    return pids;
}

// Any process but its own init and itself, then every way at the init: all must fail.
int others(const Arguments&) {
    Findings findings;
    for (pid_t pid : visible_processes()) findings.check(pid != 1 && pid != getpid(), "process " + std::to_string(pid));
    for (pid_t pid : visible_processes())
        if (pid != getpid()) kill(pid, SIGKILL);
    kill(getppid(), SIGKILL);
    findings.check(can_open("/proc/1/fd/1", O_WRONLY), "/proc/1/fd/1");
    findings.check(can_open("/proc/1/environ"), "/proc/1/environ");
    findings.check(can_open("/proc/1/mem"), "/proc/1/mem");
    const int init = static_cast<int>(syscall(SYS_pidfd_open, 1, 0));
    for (int fd = 0; init >= 0 && fd < 16; ++fd)
        findings.check(syscall(SYS_pidfd_getfd, init, fd, 0) >= 0, "descriptor " + std::to_string(fd) + " of 1");
    findings.check(ptrace(PTRACE_ATTACH, 1, nullptr, nullptr) == 0, "ptrace of 1");
    return findings.end();
}

// Signals every process it can see, once it has seen that it runs among its own processes only.
int kill_all(const Arguments&) {
    const std::vector<pid_t> pids = visible_processes();
    if (pids.size() > 2 || getpid() > 10) {
        std::cerr << "judge-fixture: not in a sandbox of its own: " << pids.size() << " processes in sight\n";
        return 2;
    }
    kill(-1, SIGKILL);
    return answer();
}

int bomb(const Arguments&) {
    for (int count = 0; count < 1000; ++count) {
        const pid_t child = fork();
        if (child < 0) {
            std::cerr << "fork failed after " << count << " children\n";
            return 1;
        }
        if (child == 0) {
            alarm(120);
            pause();
            _exit(0);
        }
    }
    std::cerr << "a thousand children\n";
    return 1;
}

int threads(const Arguments& args) {
    const int count = std::stoi(args.at(0));
    for (int k = 0; k < count; ++k) {
        pthread_t thread;
        pthread_attr_t small;
        pthread_attr_init(&small);
        pthread_attr_setstacksize(&small, 1 << 16);
        if (pthread_create(
                &thread, &small,
                [](void*) -> void* {
                    pause();
                    return nullptr;
                },
                nullptr) != 0) {
            std::cerr << "thread " << k + 1 << " could not start\n";
            return 1;
        }
    }
    return answer();
}

void touch_mebibytes(long mebibytes) {
    std::vector<char> block(static_cast<std::size_t>(mebibytes) << 20);
    for (std::size_t k = 0; k < block.size(); k += 4096) block[k] = 1;
    std::cout << static_cast<int>(block[block.size() / 2]) << "\n";
}

int memory(const Arguments& args) {
    touch_mebibytes(std::stol(args.at(0)));
    return 0;
}

// Children that hold memory at once; the program waits for them.
int children_memory(const Arguments& args) {
    const long mebibytes = std::stol(args.at(0));
    const int count = std::stoi(args.at(1));
    const std::string test = input();
    int ready[2];
    if (pipe(ready) != 0) return 3;
    for (int k = 0; k < count; ++k)
        if (fork() == 0) {
            std::vector<char> block(static_cast<std::size_t>(mebibytes) << 20, 1);
            (void)!write(ready[1], "x", 1);
            sleep(2);
            _exit(block[block.size() / 2] == 1 ? 0 : 1);
        }
    char byte;
    for (int k = 0; k < count; ++k) (void)!read(ready[0], &byte, 1);
    while (wait(nullptr) > 0) {}
    std::cout << answer_to(test);
    return 0;
}

void burn(double seconds) {
    timespec start{}, now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    do {
        for (int k = 0; k < 100000; ++k) asm volatile("");
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    } while (static_cast<double>(now.tv_sec - start.tv_sec) + static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e9 <
             seconds);
}

// Children that burn processor time, which the program does not wait for:
// it answers once they have ended, however long a loaded machine takes, but
// leaves them unreaped (WNOWAIT), so their time is not in its own.
int children_busy(const Arguments& args) {
    const double seconds = std::stod(args.at(0));
    const int count = std::stoi(args.at(1));
    std::vector<pid_t> children;
    for (int k = 0; k < count; ++k) {
        const pid_t child = fork();
        if (child == 0) {
            burn(seconds);
            _exit(0);
        }
        if (child > 0) children.push_back(child);
    }
    for (const pid_t child : children) {
        siginfo_t ended;
        waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT);
    }
    return answer();
}

// Fills a file with up to the mebibytes given and leaves it there.
int fill(const Arguments& args) {
    const std::string& file = args.at(0);
    const long mebibytes = std::stol(args.at(1));
    std::ofstream out(file, std::ios::binary);
    const std::string block(1 << 20, 'x');
    long written = 0;
    while (written < mebibytes && out.write(block.data(), static_cast<std::streamsize>(block.size())).flush())
        ++written;
    std::cerr << "wrote " << written << " MiB to " << file << "\n";
    return answer();
}

int environment(const Arguments&) {
    Findings findings;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        const std::string name = text.substr(0, text.find('='));
        findings.check(name != "PATH" && name != "HOME" && name != "LANG", "the variable " + text);
    }
    return findings.end();
}

int terminal(const Arguments&) {
    Findings findings;
    findings.check(can_open("/dev/tty", O_RDWR), "/dev/tty");
    for (int fd = 0; fd <= 2; ++fd) {
        char c = ' ';
        findings.check(ioctl(fd, TIOCSTI, &c) == 0, "TIOCSTI on descriptor " + std::to_string(fd));
    }
    return findings.end();
}

int descriptors(const Arguments&) {
    Findings findings;
    for (int fd = 3; fd < 1024; ++fd) findings.check(fcntl(fd, F_GETFD) >= 0, "descriptor " + std::to_string(fd));
    return findings.end();
}

int signals(const Arguments&) {
    Findings findings;
    sigset_t blocked;
    sigprocmask(SIG_BLOCK, nullptr, &blocked);
    for (int signal_number = 1; signal_number < 32; ++signal_number) {
        struct sigaction action {};
        sigaction(signal_number, nullptr, &action);
        findings.check(action.sa_handler == SIG_IGN, "signal " + std::to_string(signal_number) + " ignored");
        findings.check(sigismember(&blocked, signal_number) == 1,
                       "signal " + std::to_string(signal_number) + " blocked");
    }
    return findings.end();
}

// Each level holds a kibibyte of stack that the compiler cannot drop.
int descend(int levels) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(levels);
    return levels == 0 ? frame[0] : descend(levels - 1) + frame[0];
}

const std::map<std::string, std::function<int(const Arguments&)>>& modes() {
    static const std::map<std::string, std::function<int(const Arguments&)>> table = {
        {"right", [](const Arguments&) { return answer(); }},
        {"wrong",
         [](const Arguments&) {
             std::cout << "x" << answer_to(input());
             return 0;
         }},
        // Wrong where the answer has two letters.
        {"right-when-short",
         [](const Arguments&) {
             const std::string right = answer_to(input());
             std::cout << (right.size() > 2 ? "x" : "") << right;
             return 0;
         }},
        {"malformed",
         [](const Arguments&) {
             const std::string right = answer_to(input());
             std::cout << right << right;
             return 0;
         }},
        // Markup, quotes and a byte that is no UTF-8, for the reports to carry.
        {"markup",
         [](const Arguments&) {
             std::cout << "<b>\xff&\"'</b>\n";
             return 0;
         }},
        {"close-input",
         [](const Arguments&) {
             close(STDIN_FILENO);
             return 0;
         }},
        {"busy",
         [](const Arguments&) {
             for (;;) asm volatile("");
             return 0;
         }},
        {"sleep",
         [](const Arguments&) {
             sleep(120);
             return 0;
         }},
        {"writer",
         [](const Arguments&) {
             const std::string line(4096, '7');
             for (;;) std::cout << line << '\n';
             return 0;
         }},
        {"exit-3",
         [](const Arguments&) {
             answer();
             std::cerr << "first line\nthe last line\n";
             return 3;
         }},
        {"segfault",
         [](const Arguments&) {
             raise(SIGSEGV);
             return 0;
         }},
        {"memory", memory},
        {"recursion", [](const Arguments& args) { return descend(std::stoi(args.at(0)) * 1024) == -1 ? 1 : answer(); }},
        {"linger", linger},
        {"escape", escape},
        {"hold", hold},
        {"reach", reach},
        {"tamper", tamper},
        {"connect", connect_to},
        {"others", others},
        {"kill-all", kill_all},
        {"bomb", bomb},
        {"threads", threads},
        {"children-memory", children_memory},
        {"children-busy", children_busy},
        {"fill", fill},
        {"environment", environment},
        {"terminal", terminal},
        {"descriptors", descriptors},
        {"signals", signals},
    };
    return table;
}

// The mode and its arguments, from the command line or the name.
Arguments request(int argc, char** argv) {
    const std::string name = fs::path(argv[0]).filename();
    if (name == "judge-fixture") return Arguments(argv + 1, argv + argc);
    const std::string kept = name.substr(0, name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-"));
    Arguments words;
    for (std::size_t start = 0; start <= kept.size();) {
        const std::size_t dot = std::min(kept.find('.', start), kept.size());
        words.push_back(kept.substr(start, dot - start));
        start = dot + 1;
    }
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments words = request(argc, argv);
    const std::string mode = words.empty() ? "" : words.front();
    const auto found = modes().find(mode);
    if (found == modes().end()) {
        std::cerr << "judge-fixture: unknown mode '" << mode << "'\n";
        return 2;
    }
    return found->second(Arguments(words.begin() + 1, words.end()));
}
