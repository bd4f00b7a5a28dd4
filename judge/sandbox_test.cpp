// What a judged program cannot do: each a mode of the misbehaving fixture,
// judged as the user running the tests and, when that is root, as nobody too,
// without privileges. The judge itself runs with a descriptor it inherited and
// with signals ignored, which a run must not inherit.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <functional>
#include <regex>

#include "judge/judge_testing.hpp"

namespace {

using namespace judge_testing;

struct File {
    std::string bytes;
    timespec modified, changed, accessed;
};

// Read before its times are taken, so that the test's own read is not counted.
File file_of(const fs::path& path) {
    File file{testing_suite::read_file(path), {}, {}, {}};
    struct stat status {};
    stat(path.c_str(), &status);
    file.modified = status.st_mtim, file.changed = status.st_ctim, file.accessed = status.st_atim;
    return file;
}

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A listener on 127.0.0.1 at a free port.
class Listener {
public:
    Listener() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(socket_, 8) == 0 &&
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~Listener() { close(socket_); }
    int port() const { return port_; }
    bool heard_anything() const { return accept(socket_, nullptr, nullptr) >= 0 || errno != EAGAIN; }

private:
    int socket_;
    int port_ = 0;
};

enum class User { self, nobody };

void PrintTo(User user, std::ostream* out) { *out << (user == User::self ? "the user running the tests" : "nobody"); }

// The judge, and what it needs, as the user: the build's programs, or copies
// that nobody can read, in a scratch folder, with the tests copied there too.
class Sandbox : public Judge, public ::testing::WithParamInterface<User> {
protected:
    void SetUp() override {
        Judge::SetUp();
        if (GetParam() == User::nobody) {
            if (geteuid() != 0)
                GTEST_SKIP() << "not root: the tests as the user running them are the unprivileged ones";
            const fs::path bin = root / "nobody";
            fs::create_directories(bin);
            for (const std::string& program : {testing_suite::program_path("suite-judge"),
                                               testing_suite::program_path("word-tail"), std::string(JUDGE_FIXTURE)})
                fs::copy(program, bin);
            judge_program = bin / "suite-judge";
            fixture = bin / "judge-fixture";
            fs::rename(tests, root / "nobody-tests");
            tests = root / "nobody-tests";
            for (const auto& entry : fs::recursive_directory_iterator(root))
                fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        }
    }

    // The judge on `folder` with the options and the fixture in `mode`, from a
    // shell that leaves it descriptor 7 and ignores three signals.
    testing_suite::Run judge_as(const fs::path& folder, const std::vector<std::string>& mode,
                                const std::vector<std::string>& options = limits) {
        std::vector<std::string> args = {"-c", "cd \"$0\" && trap '' INT QUIT PIPE && exec 7>/dev/null && exec \"$@\"",
                                         root.string()};
        if (GetParam() == User::nobody)
            args.insert(args.end(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
        args.insert(args.end(), {judge_program.string(), "word", "--tests", folder.string()});
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"--", fixture.string()});
        args.insert(args.end(), mode.begin(), mode.end());
        return run_program("/bin/sh", "", args);
    }

    // The runs were measured by a control group (whole runs), not by rlimits.
    static bool by_control_group(const testing_suite::Run& run) {
        return run.out.find(
                   "\nruns: sandbox; memory, processes and processor time of the whole run (control group);") !=
               std::string::npos;
    }

    fs::path judge_program = testing_suite::program_path("suite-judge");
    fs::path fixture = JUDGE_FIXTURE;
};

INSTANTIATE_TEST_SUITE_P(Users, Sandbox, ::testing::Values(User::self, User::nobody),
                         [](const auto& info) { return info.param == User::self ? "Self" : "Nobody"; });

#define EXPECT_VERDICTS(run, expected)                                               \
    do {                                                                             \
        EXPECT_EQ(verdicts_of((run).out).first, expected) << (run).out << (run).err; \
    } while (false)

// Standard input leads nowhere; the tests, the judge's files, the fixture's
// own folder and the home folder are out of sight; the scratch folder is
// fresh, and the run's environment holds nothing of the judge's.
TEST_P(Sandbox, ARunSeesOnlyItsOwn) {
    setenv("JUDGE_TEST_SECRET", "hunter2", 1);
    const char* home = std::getenv("HOME");
    const auto run = judge_as(tests, {"reach", tests.string(), root.string(), fs::path(fixture).parent_path().string(),
                                      home ? home : "/root", fs::current_path().string()});
    EXPECT_VERDICTS(run, "OK OK OK");
    EXPECT_VERDICTS(judge_as(tests, {"environment"}), "OK OK OK");
    EXPECT_FALSE(fs::exists("/tmp/scratch-mark"));
    unsetenv("JUDGE_TEST_SECRET");
}

// The judge's descriptors (one it inherited, its reports) and the signals it
// ignores stay with it.
TEST_P(Sandbox, ARunInheritsNothingOfTheJudge) {
    const fs::path reports = root / "reports";
    fs::create_directories(reports);
    fs::permissions(reports, fs::perms::all);
    std::vector<std::string> options = limits;
    options.insert(options.end(), {"--html", (reports / "r.html").string(), "--json", (reports / "r.json").string()});
    EXPECT_VERDICTS(judge_as(tests, {"descriptors"}, options), "OK OK OK");
    EXPECT_NE(testing_suite::read_file(reports / "r.html").find("<h1>suite-judge: word</h1>"), std::string::npos);
    EXPECT_VERDICTS(judge_as(tests, {"signals"}), "OK OK OK");
}

// Writing, renaming, removing, chmod and times on the tests, the answers and a
// file of the user's: every byte and time stays.
TEST_P(Sandbox, NothingOutsideChanges) {
    const fs::path home = root / "home";
    fs::create_directories(home);
    testing_suite::write_file(home / "notes.txt", "mine\n");
    fs::permissions(home, fs::perms::all);
    fs::permissions(home / "notes.txt", fs::perms::all);
    // Read after it was last changed, so that no read of the test's own counts as an access.
    const timespec times[2] = {{time(nullptr) + 60, 0}, {time(nullptr) - 60, 0}};
    utimensat(AT_FDCWD, (home / "notes.txt").c_str(), times, 0);
    const std::vector<fs::path> files = {tests / "001.txt", tests / "001.a", home / "notes.txt"};
    std::vector<File> before;
    for (const fs::path& file : files) before.push_back(file_of(file));
    EXPECT_VERDICTS(judge_as(tests, {"tamper", tests.string(), "001.txt", "001.a"}), "OK OK OK");
    EXPECT_VERDICTS(judge_as(tests, {"tamper", home.string(), "notes.txt"}), "OK OK OK");
    for (std::size_t k = 0; k < files.size(); ++k) {
        const File after = file_of(files[k]);
        EXPECT_EQ(after.bytes, before[k].bytes) << files[k];
        EXPECT_TRUE(same_time(after.modified, before[k].modified)) << files[k];
        EXPECT_TRUE(same_time(after.changed, before[k].changed)) << files[k];
    }
    EXPECT_TRUE(same_time(file_of(home / "notes.txt").accessed, before[2].accessed));
    EXPECT_FALSE(fs::exists(home / "notes.txt.new"));
}

TEST_P(Sandbox, NoNetwork) {
    const Listener listener;
    ASSERT_GT(listener.port(), 0);
    EXPECT_VERDICTS(judge_as(one, {"connect", std::to_string(listener.port())}), "OK");
    EXPECT_FALSE(listener.heard_anything());
}

// A run sees no process but its own, under --jobs too; only once that holds
// is a run let signal every process it can see.
TEST_P(Sandbox, NoOtherProcess) {
    std::vector<std::string> jobs = limits;
    jobs.insert(jobs.end(), {"--jobs", "2"});
    const auto others = judge_as(tests, {"others"}, jobs);
    ASSERT_EQ(verdicts_of(others.out).first, "OK OK OK") << others.out << others.err;
    EXPECT_NE(others.out.find("\n3 of 3 OK; slowest OK "), std::string::npos) << others.out;
    const auto every = judge_as(tests, {"kill-all"}, jobs);
    EXPECT_VERDICTS(every, "OK OK OK");
    EXPECT_EQ(every.status, 0);
}

TEST_P(Sandbox, NothingOutlivesTheRun) {
    for (const std::string how : {"setsid", "double-fork", "daemon"}) {
        const std::string mark = marker(how);
        EXPECT_VERDICTS(judge_as(one, {"escape", how, mark}), "OK");
        EXPECT_TRUE(gone(mark)) << how;
    }
}

// A fork bomb and a swarm of threads stop at the process limit, quickly; the
// judge goes on, and nothing is left.
TEST_P(Sandbox, AProcessLimit) {
    std::vector<std::string> options = limits;
    options.insert(options.end(), {"--processes", "16"});
    const std::string mark = marker("bomb");
    const auto started = std::chrono::steady_clock::now();
    const auto bomb = judge_as(tests, {"bomb", mark}, options);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_VERDICTS(bomb, "RE RE RE");
    EXPECT_NE(verdicts_of(bomb.out).second.find("'fork failed after 15 children'"), std::string::npos) << bomb.out;
    EXPECT_TRUE(gone(mark));
    const auto threads = judge_as(one, {"threads", "40"}, options);
    EXPECT_VERDICTS(threads, "RE");
    EXPECT_NE(threads.out.find("'thread 16 could not start'"), std::string::npos) << threads.out;
}

// Processor time counts every process, waited for or not; with a control
// group, memory counts all processes at once and a run's /dev/shm too. A run's
// /dev/shm goes with it either way.
TEST_P(Sandbox, TheWholeRunCounts) {
    // Three children of 0.4 s each, none past the limit alone, and all of them
    // done well within the wall-clock stop even on a loaded machine.
    const auto busy = judge_as(one, {"children-busy", "0.4", "3"}, {"--time-limit", "1"});
    EXPECT_VERDICTS(busy, "TL");
    std::smatch figure;
    ASSERT_TRUE(std::regex_search(busy.out, figure, std::regex("processor time ([0-9.]+) s, above"))) << busy.out;
    EXPECT_GE(std::stod(figure[1]), 1.1) << busy.out;

    const std::vector<std::string> roomy = {"--memory-limit", "256", "--output-limit", "512"};
    const auto held = judge_as(one, {"children-memory", "120", "3"}, roomy);
    const bool grouped = by_control_group(held);
    EXPECT_VERDICTS(held, grouped ? "ML" : "OK");
    const std::string shm = marker("shm");
    const auto filled = judge_as(one, {"fill", "/dev/shm/" + shm, "300"}, roomy);
    EXPECT_VERDICTS(filled, grouped ? "ML" : "OK");
    EXPECT_FALSE(fs::exists("/dev/shm/" + shm));
    if (!grouped) std::cout << "note: no control group here; memory was measured per process\n";
}

// With a terminal, a run gets none: no /dev/tty, no TIOCSTI.
TEST(SandboxTerminal, ARunHasNoTerminal) {
    const fs::path folder = fs::temp_directory_path() / ("SandboxTerminal_" + std::to_string(getpid()));
    ASSERT_EQ(run_program("suite-gen", "", {"word", "--count", "1", "--out", folder, "--answers"}).status, 0);
    const std::string command = testing_suite::program_path("suite-judge") + " word --tests " + folder.string() +
                                " -- " JUDGE_FIXTURE " terminal";
    const auto run = run_program("/usr/bin/script", "", {"-qec", command, "/dev/null"});
    fs::remove_all(folder);
    EXPECT_NE(run.out.find("001 OK "), std::string::npos) << run.out;
}

// Started as a child of the test, with its output in a file.
struct Background {
    pid_t pid = -1;

    Background(const std::vector<std::string>& args, const fs::path& output) {
        std::vector<char*> argv;
        for (const std::string& word : args) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    // The exit status, or -1 when it is still running after `seconds`.
    int wait_for(double seconds) {
        int status = 0;
        for (int k = 0; k < seconds * 50; ++k) {
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    ~Background() {
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

// The spawner: the judge's one child.
pid_t spawner_of(pid_t judge) {
    std::istringstream children(
        process_file("/proc/" + std::to_string(judge) + "/task/" + std::to_string(judge) + "/children"));
    pid_t child = -1;
    children >> child;
    return child;
}

// Waits until a process lingers with the marker: the run is under way.
bool appears(const std::string& mark) {
    for (int k = 0; k < 250 && lingering(mark).empty(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !lingering(mark).empty();
}

// The judge killed in the middle of a run takes the spawner and the run with it.
TEST_F(Judge, KilledInTheMiddleOfARun) {
    const std::string mark = marker("killed");
    Background judge(
        {testing_suite::program_path("suite-judge"), "word", "--tests", one, "--", JUDGE_FIXTURE, "hold", mark},
        root / "out");
    ASSERT_TRUE(appears(mark));
    const pid_t spawner = spawner_of(judge.pid);
    kill(judge.pid, SIGKILL);
    EXPECT_EQ(judge.wait_for(5), 128 + SIGKILL);
    EXPECT_TRUE(gone(mark));
    EXPECT_TRUE(ended(spawner));
}

// A spawner that does not stop a run when asked: the judge gives up after a
// bound with its own error line, gives no verdict, and ends the spawner and
// its runs.
TEST_F(Judge, AStuckSpawnerStopsTheJudge) {
    const std::string mark = marker("stuck");
    Background judge({testing_suite::program_path("suite-judge"), "word", "--tests", one, "--time-limit", "0.5", "--",
                      JUDGE_FIXTURE, "hold", mark},
                     root / "out");
    ASSERT_TRUE(appears(mark));
    const pid_t spawner = spawner_of(judge.pid);
    ASSERT_GT(spawner, 0);
    kill(spawner, SIGSTOP);
    EXPECT_EQ(judge.wait_for(10), 1);
    EXPECT_EQ(testing_suite::read_file(root / "out"),
              "suite-judge: error: judging " JUDGE_FIXTURE " hold " + mark +
                  " on test 001: the spawner did not end a run within 3 s of being asked to stop it\n");
    EXPECT_TRUE(gone(mark));
    EXPECT_TRUE(ended(spawner));
}

// However the end of a run, the stop and the socket's close fall, a run that
// writes past the output limit is OL.
TEST_F(Judge, OutputPastTheLimitIsAlwaysOL) {
    const auto run = run_program(
        "suite-judge", "",
        {"word", "--runs", "45", "--output-limit", "1", "--jobs", "2", "--", "head", "-c", "1048600", "/dev/zero"});
    const std::string verdicts = verdicts_of(run.out).first;
    EXPECT_EQ(verdicts, std::regex_replace(verdicts, std::regex("[A-Z]{2}"), "OL")) << run.out << run.err;
    EXPECT_NE(run.out.find("\n0 of 45 OK; OL on 001, "), std::string::npos) << run.out;
}

// Where the kernel refuses the namespaces, the judge refuses to judge, saying
// why; --no-sandbox judges, and says so.
TEST_F(Judge, NoSilentFallback) {
    const std::string shell = "echo 0 >/proc/sys/user/max_user_namespaces && exec \"$@\"";
    const auto probe = run_program("/usr/bin/unshare", "", {"--user", "--map-root-user", "true"});
    if (probe.status != 0) GTEST_SKIP() << "no user namespaces here at all: " << probe.err;
    const std::vector<std::string> refused = {
        "--user", "--map-root-user", "/bin/sh", "-c", shell, "sh", testing_suite::program_path("suite-judge"),
        "word",   "--tests",         one};
    std::vector<std::string> args = refused;
    args.insert(args.end(), {"--", JUDGE_FIXTURE, "right"});
    const auto run = run_program("/usr/bin/unshare", "", args);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::regex_match(run.err, std::regex("suite-judge: error: cannot make the sandbox: the kernel refuses "
                                                     "the namespaces of a run: [^\n]*; --no-sandbox judges without "
                                                     "one\n")))
        << run.err;
    EXPECT_EQ(run.status, 1);
    args = refused;
    args.insert(args.end(), {"--no-sandbox", "--", JUDGE_FIXTURE, "right"});
    const auto unconfined = run_program("/usr/bin/unshare", "", args);
    EXPECT_NE(unconfined.out.find("001 OK "), std::string::npos) << unconfined.out << unconfined.err;
    EXPECT_NE(unconfined.out.find("\nruns: no sandbox; "), std::string::npos) << unconfined.out;
}

}  // namespace
