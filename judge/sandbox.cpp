#include "judge/sandbox.hpp"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "judge/control_group.hpp"

namespace judge {

namespace fs = std::filesystem;

struct Confinement {
    bool sandboxed = false;
    bool as_root = false;  // a run gives root up for uid and gid
    uid_t uid = 0;         // the run's user outside its namespace
    gid_t gid = 0;
    std::string directory;                                   // the judge's working directory, and so the run's
    std::vector<std::pair<std::string, std::string>> links;  // the system's top-level links: name, target
    std::vector<std::string> folders;                        // and folders, which the view shows
    std::vector<int> ignored_signals;                        // which a run would inherit
};

namespace {

// The namespaces every run gets; the network's is the spawner's own.
constexpr int run_namespaces = CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNS | CLONE_NEWIPC | CLONE_NEWUTS;

constexpr const char* run_path = "/usr/local/bin:/usr/bin:/bin";

// Where the view's root is put together, hidden from the machine by the run's
// mount namespace; the files to show under it are opened before. The mounts
// copied into a namespace of a less privileged user namespace propagate
// nothing back, so nothing made here reaches the machine.
constexpr const char* stage = "/tmp";

constexpr std::size_t stack_bytes = std::size_t{128} << 10;

void write_text(const std::string& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file + ": " + std::strerror(errno));
}

bool runnable(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

bool is_under(std::string_view path, std::string_view folder) {
    return path == folder || (path.starts_with(folder) && (folder == "/" || path[folder.size()] == '/'));
}

}  // namespace

Program program_of(const std::vector<std::string>& command, bool sandboxed) {
    const fs::path here = fs::current_path();
    const std::string& word = command.front();
    Program program{.path = "", .argv = command, .shown = {}};
    if (word.find('/') != std::string::npos) {
        if (!runnable(word)) throw std::runtime_error("cannot run " + word + ": no executable file");
        program.path = (here / word).lexically_normal().string();
    } else {
        const char* judge_path = std::getenv("PATH");
        std::string folders = std::string(sandboxed ? run_path : "") + ":" + (judge_path ? judge_path : run_path);
        std::string_view rest = folders;
        while (program.path.empty() && !rest.empty()) {
            const std::size_t colon = std::min(rest.find(':'), rest.size());
            const fs::path candidate = here / rest.substr(0, colon) / word;
            if (colon > 0 && runnable(candidate)) program.path = candidate.lexically_normal().string();
            rest.remove_prefix(std::min(colon + 1, rest.size()));
        }
        if (program.path.empty()) throw std::runtime_error("cannot find the program " + word + " on PATH");
    }
    program.shown.push_back(program.path);
    for (std::size_t k = 1; k < command.size(); ++k) {
        std::error_code error;
        const fs::path file = (here / command[k]).lexically_normal();
        if (!command[k].empty() && fs::is_regular_file(file, error) &&
            std::find(program.shown.begin(), program.shown.end(), file.string()) == program.shown.end())
            program.shown.push_back(file.string());
    }
    return program;
}

// ---- What the spawner prepares ----

// One thing the run's init does to set the run up.
struct Step {
    enum class Kind {
        open_shown,  // opens shown file `index` at `source`, before root is given up
        become_user,
        stage,      // mounts the view's root and goes there
        folder,     // makes `target`
        link,       // makes `target` a link to `source`
        system,     // shows `source` at `target`, read-only
        device,     // shows the device `source` at `target`
        tmpfs,      // mounts a tmpfs with the options `source` at `target`
        proc,       // mounts the run's /proc at `target`
        bind,       // shows the folder `source` at `target` too
        show,       // shows shown file `index` at `target`, read-only
        read_only,  // makes the mount at `target` read-only
        enter,      // makes the view the root
        directory,  // goes to the working directory `target`
    };
    Kind kind;
    const char* target = nullptr;
    const char* source = nullptr;
    int index = 0;
};

// What the program does before its exec, each a step that may fail.
enum class ProgramStep { session, join, signals, limits, privileges, descriptors, exec, count };

// The descriptors a run's init keeps, at these numbers: the streams, then the
// go-ahead, the report, and the control groups' files the program joins by.
constexpr std::size_t go_descriptor = 3, report_descriptor = 4, first_join = 5, descriptor_count = 8;

struct Report {
    int step;   // the failed step's number; -1 when the program has started
    int error;  // its errno
    pid_t program;
};

class Launch {
public:
    std::shared_ptr<const Confinement> confinement;
    const char* path = nullptr;
    std::vector<char*> argv, envp;
    std::vector<Step> steps;
    std::vector<std::string> what;  // why each step, and then each ProgramStep, can fail
    std::vector<int> shown;         // the shown files' descriptors, which the init opens
    std::array<std::pair<__rlimit_resource_t, rlimit>, 6> limits{};
    std::size_t limit_count = 0;
    std::array<int, descriptor_count> descriptors{};
    int failed_step = -1, failed_error = 0;  // the program's, before its exec
    char* stacks = nullptr;

    // Keeps `text` for the run, which gets only its address.
    const char* keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }

    void add(Step step, std::string why) {
        steps.push_back(step);
        what.push_back(std::move(why));
    }

    void limit(__rlimit_resource_t resource, rlim_t soft, rlim_t hard) {
        limits[limit_count++] = {resource, rlimit{soft, hard}};
    }

    int program_step(ProgramStep step) const { return static_cast<int>(steps.size()) + static_cast<int>(step); }

private:
    std::deque<std::string> texts_;
};

void LaunchDeleter::operator()(Launch* launch) const {
    if (launch->stacks) munmap(launch->stacks, 2 * stack_bytes);
    delete launch;
}

namespace {

// The address-space guard of a run without a control group: well above the
// memory limit, so that the peak is what decides, yet bounded, so that a
// runaway allocation fails.
rlim_t address_guard(std::int64_t memory_bytes) {
    return static_cast<rlim_t>(std::max(2 * memory_bytes, memory_bytes + (std::int64_t{1} << 30)));
}

// The folders on the way to `relative`, a path from the view's root: each
// part of it that a slash ends.
void make_folders(Launch& launch, std::string_view relative) {
    for (std::size_t slash = relative.find('/'); slash != std::string_view::npos; slash = relative.find('/', slash + 1))
        launch.add({Step::Kind::folder, launch.keep(std::string(relative.substr(0, slash)))},
                   "cannot make /" + std::string(relative.substr(0, slash)));
}

// The system, /dev, /proc and the scratch folder.
void add_system(Launch& launch, const Confinement& confinement, const std::string& scratch_options) {
    for (const auto& [name, target] : confinement.links)
        launch.add({Step::Kind::link, name.c_str(), target.c_str()}, "cannot link /" + name);
    for (const std::string& name : confinement.folders) {
        launch.add({Step::Kind::folder, name.c_str()}, "cannot make /" + name);
        launch.add({Step::Kind::system, name.c_str(), launch.keep("/" + name)}, "cannot show /" + name);
    }
    launch.add({Step::Kind::folder, "dev"}, "cannot make /dev");
    launch.add({Step::Kind::tmpfs, "dev", "size=64k,mode=755"}, "cannot mount /dev");
    for (const char* device : {"null", "zero", "full", "random", "urandom"}) {
        const std::string target = std::string("dev/") + device;
        launch.add({Step::Kind::device, launch.keep(target), launch.keep("/" + target)}, "cannot show /" + target);
    }
    for (const auto& [name, target] : {std::pair{"dev/fd", "/proc/self/fd"},
                                       {"dev/stdin", "/proc/self/fd/0"},
                                       {"dev/stdout", "/proc/self/fd/1"},
                                       {"dev/stderr", "/proc/self/fd/2"}})
        launch.add({Step::Kind::link, name, target}, std::string("cannot link /") + name);
    launch.add({Step::Kind::folder, "dev/shm"}, "cannot make /dev/shm");
    launch.add({Step::Kind::tmpfs, "dev/shm", launch.keep(scratch_options)}, "cannot mount /dev/shm");
    launch.add({Step::Kind::read_only, "dev"}, "cannot make /dev read-only");
    launch.add({Step::Kind::folder, "proc"}, "cannot make /proc");
    launch.add({Step::Kind::proc, "proc"}, "cannot mount /proc");
    launch.add({Step::Kind::folder, "tmp"}, "cannot make /tmp");
    launch.add({Step::Kind::tmpfs, "tmp", launch.keep(scratch_options)}, "cannot mount /tmp");
}

// Where a path of the machine lies in the view: shown by the system, made
// anew by the run (/dev, /proc), in the scratch folder, or elsewhere.
enum class Place { system, own, scratch, elsewhere };

Place place_of(const Confinement& confinement, std::string_view path) {
    if (path == "/") return Place::system;
    for (const auto& link : confinement.links)
        if (is_under(path, "/" + link.first)) return Place::system;
    for (const std::string& name : confinement.folders)
        if (is_under(path, "/" + name)) return Place::system;
    if (is_under(path, "/dev") || is_under(path, "/proc")) return Place::own;
    return is_under(path, "/tmp") ? Place::scratch : Place::elsewhere;
}

// The judge's working directory, the run's: the scratch folder is shown there
// too, unless it lies in the scratch folder or among the system's folders.
const char* add_directory(Launch& launch, const Confinement& confinement) {
    const std::string& directory = confinement.directory;
    const std::string relative = directory.substr(1) + "/";
    switch (place_of(confinement, directory)) {
        case Place::system: return launch.keep(directory);
        case Place::own: return "/tmp";
        case Place::scratch: make_folders(launch, relative); return launch.keep(directory);
        case Place::elsewhere:
            make_folders(launch, relative);
            launch.add({Step::Kind::bind, launch.keep(directory.substr(1)), "tmp"},
                       "cannot show the scratch folder at " + directory);
            return launch.keep(directory);
    }
    return "/tmp";
}

void add_view(Launch& launch, const Confinement& confinement, const Program& program, const Limits& limits) {
    for (std::size_t k = 0; k < program.shown.size(); ++k)
        launch.add({Step::Kind::open_shown, nullptr, launch.keep(program.shown[k]), static_cast<int>(k)},
                   "cannot open " + program.shown[k] + " to show it");
    launch.shown.assign(program.shown.size(), -1);
    launch.add({Step::Kind::become_user}, "cannot become the run's user");
    launch.add({Step::Kind::stage, stage}, std::string("cannot mount the view's root on ") + stage);
    add_system(launch, confinement, "size=" + std::to_string(limits.memory_bytes) + ",mode=1777");
    const char* directory = add_directory(launch, confinement);
    for (std::size_t k = 0; k < program.shown.size(); ++k) {
        const std::string& file = program.shown[k];
        const Place place = place_of(confinement, file);
        if (place == Place::system || place == Place::own) continue;
        make_folders(launch, file.substr(1));
        launch.add({Step::Kind::show, launch.keep(file.substr(1)), nullptr, static_cast<int>(k)},
                   "cannot show " + file);
    }
    launch.add({Step::Kind::enter, "."}, "cannot enter the view");
    launch.add({Step::Kind::read_only, "/"}, "cannot make the view read-only");
    launch.add({Step::Kind::directory, directory}, std::string("cannot go to ") + directory);
}

// ---- What the run's init and program do, in the spawner's memory ----
// Until the program's exec they call only the C library, touch nothing but
// their stacks and the launch, and stay outside the sanitizers, which would
// take their stacks for the spawner's.

#define RUN_SIDE __attribute__((no_sanitize("address", "undefined")))

RUN_SIDE void report(int descriptor, Report what) { (void)!write(descriptor, &what, sizeof what); }

RUN_SIDE int attribute(const char* target, int flags, std::uint64_t set) {
    mount_attr attributes{};
    attributes.attr_set = set;
    return mount_setattr(AT_FDCWD, target, flags, &attributes, sizeof attributes);
}

constexpr std::uint64_t read_only = MOUNT_ATTR_RDONLY | MOUNT_ATTR_NOSUID | MOUNT_ATTR_NODEV;

RUN_SIDE int make_file(const char* target) {
    const int file = open(target, O_WRONLY | O_CREAT | O_CLOEXEC, 0444);
    return file < 0 ? -1 : close(file);
}

RUN_SIDE int show(Launch& launch, const Step& step) {
    if (make_file(step.target) != 0) return -1;
    const int tree = open_tree(launch.shown[static_cast<std::size_t>(step.index)], "",
                               OPEN_TREE_CLONE | OPEN_TREE_CLOEXEC | AT_EMPTY_PATH);
    if (tree < 0) return -1;
    mount_attr attributes{};
    attributes.attr_set = read_only;
    const int done = mount_setattr(tree, "", AT_EMPTY_PATH, &attributes, sizeof attributes) == 0 &&
                             move_mount(tree, "", AT_FDCWD, step.target, MOVE_MOUNT_F_EMPTY_PATH) == 0
                         ? 0
                         : -1;
    close(tree);
    return done;
}

// Gives root up, when the spawner is root, for the run's user; the parent-death
// signal that a change of user clears is set again, and the spawner must still
// be there, holding the go-ahead pipe open. The init keeps every capability in
// its namespace, which the program has none of, so the program can neither
// trace it nor open its /proc entries.
RUN_SIDE int become_user(const Confinement& confinement) {
    if (confinement.as_root && setgroups(0, nullptr) != 0) return -1;
    if (setresgid(confinement.gid, confinement.gid, confinement.gid) != 0 ||
        setresuid(confinement.uid, confinement.uid, confinement.uid) != 0 || prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        return -1;
    pollfd spawner{go_descriptor, POLLIN, 0};
    if (poll(&spawner, 1, 0) == 0) return 0;
    errno = ESRCH;
    return -1;
}

RUN_SIDE int perform(Launch& launch, const Step& step) {
    using Kind = Step::Kind;
    switch (step.kind) {
        case Kind::open_shown: {
            const int file = open(step.source, O_PATH | O_CLOEXEC);
            launch.shown[static_cast<std::size_t>(step.index)] = file;
            return file < 0 ? -1 : 0;
        }
        case Kind::become_user: return become_user(*launch.confinement);
        case Kind::stage:
            return mount("tmpfs", step.target, "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=755") == 0
                       ? chdir(step.target)
                       : -1;
        case Kind::folder: return mkdir(step.target, 0755) == 0 || errno == EEXIST ? 0 : -1;
        case Kind::link: return symlink(step.source, step.target);
        case Kind::system:
            return mount(step.source, step.target, nullptr, MS_BIND | MS_REC, nullptr) == 0
                       ? attribute(step.target, AT_RECURSIVE, read_only)
                       : -1;
        case Kind::device:
            return make_file(step.target) == 0 && mount(step.source, step.target, nullptr, MS_BIND, nullptr) == 0
                       ? attribute(step.target, 0, MOUNT_ATTR_NOSUID | MOUNT_ATTR_NOEXEC)
                       : -1;
        case Kind::tmpfs: return mount("tmpfs", step.target, "tmpfs", MS_NOSUID | MS_NODEV, step.source);
        case Kind::proc: return mount("proc", step.target, "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr);
        case Kind::bind: return mount(step.source, step.target, nullptr, MS_BIND, nullptr);
        case Kind::show: return show(launch, step);
        case Kind::read_only: return attribute(step.target, 0, read_only);
        case Kind::enter:
            return syscall(SYS_pivot_root, ".", ".") == 0 && umount2(".", MNT_DETACH) == 0 ? chdir("/") : -1;
        case Kind::directory: return chdir(step.target);
    }
    return -1;
}

// The program joins the run's control groups itself, so that they hold the
// program and what it starts but not the init, which shares the spawner's
// memory: the kernel, out of memory in a group, would take the init's share
// of the spawner's for the group's.
RUN_SIDE bool join_groups(const Launch& launch) {
    for (std::size_t fd = first_join; fd < descriptor_count; ++fd)
        if (launch.descriptors[fd] >= 0 && write(static_cast<int>(fd), "0", 1) != 1) return false;
    return true;
}

RUN_SIDE bool reset_signals(const Launch& launch) {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    for (int signal_number : launch.confinement->ignored_signals)
        if (sigaction(signal_number, &default_action, nullptr) != 0) return false;
    sigset_t none;
    sigemptyset(&none);
    return sigprocmask(SIG_SETMASK, &none, nullptr) == 0;
}

RUN_SIDE bool take(Launch& launch, ProgramStep step) {
    switch (step) {
        case ProgramStep::session: return setsid() >= 0;
        case ProgramStep::join: return join_groups(launch);
        case ProgramStep::signals: return reset_signals(launch);
        case ProgramStep::limits:
            for (std::size_t k = 0; k < launch.limit_count; ++k)
                if (setrlimit(launch.limits[k].first, &launch.limits[k].second) != 0) return false;
            return true;
        case ProgramStep::privileges:
            return !launch.confinement->sandboxed || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
        case ProgramStep::descriptors: return close_range(3, ~0U, 0) == 0;
        case ProgramStep::exec: execve(launch.path, launch.argv.data(), launch.envp.data()); return false;
        case ProgramStep::count: break;
    }
    return false;
}

// The program's side, from the init's clone until its exec.
RUN_SIDE int start_program(void* argument) {
    Launch& launch = *static_cast<Launch*>(argument);
    for (int step = 0; step < static_cast<int>(ProgramStep::count); ++step)
        if (!take(launch, static_cast<ProgramStep>(step))) {
            launch.failed_error = errno;
            launch.failed_step = launch.program_step(static_cast<ProgramStep>(step));
            break;
        }
    _exit(127);
}

// Moves the run's descriptors to their numbers and closes every other.
RUN_SIDE bool arrange_descriptors(Launch& launch) {
    std::array<int, descriptor_count> moved{};
    for (std::size_t k = 0; k < moved.size(); ++k)
        if (launch.descriptors[k] >= 0 && (moved[k] = fcntl(launch.descriptors[k], F_DUPFD_CLOEXEC, 16)) < 0)
            return false;
    for (std::size_t k = 0; k < moved.size(); ++k) {
        const int fd = static_cast<int>(k);
        if (launch.descriptors[k] < 0) close(fd);
        else if (dup2(moved[k], fd) < 0) return false;
    }
    return close_range(descriptor_count, ~0U, 0) == 0;
}

// The run's init: sets the run up, starts the program, reports, and waits for
// the program's end, which ends the run.
RUN_SIDE int run_init(void* argument) {
    Launch& launch = *static_cast<Launch*>(argument);
    const int report_to = launch.descriptors[4];
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || !arrange_descriptors(launch)) {
        report(report_to, {static_cast<int>(launch.what.size() - 1), errno, 0});
        _exit(1);
    }
    char go = 0;
    if (read(go_descriptor, &go, 1) != 1) _exit(1);
    for (std::size_t k = 0; k < launch.steps.size(); ++k)
        if (perform(launch, launch.steps[k]) != 0) {
            report(report_descriptor, {static_cast<int>(k), errno, 0});
            _exit(1);
        }
    const pid_t program = clone(start_program, launch.stacks + stack_bytes, CLONE_VM | CLONE_VFORK | SIGCHLD, &launch);
    if (program < 0 || launch.failed_step >= 0) {
        report(report_descriptor, {program < 0 ? launch.program_step(ProgramStep::session) : launch.failed_step,
                                   program < 0 ? errno : launch.failed_error, 0});
        _exit(1);
    }
    report(report_descriptor, {-1, 0, program});
    int status = 0;
    while (waitpid(-1, &status, __WALL) != program) {}
    // Without the sandbox no namespace ends with the init: the program's session is killed whole.
    if (!launch.confinement->sandboxed) kill(-program, SIGKILL);
    (void)!write(report_descriptor, &status, sizeof status);
    _exit(0);
}

RUN_SIDE int trial_run(void*) { _exit(0); }

}  // namespace

std::shared_ptr<const Confinement> confine(bool sandboxed) {
    auto confinement = std::make_shared<Confinement>();
    confinement->sandboxed = sandboxed;
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
        struct sigaction action {};
        if (sigaction(signal_number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            confinement->ignored_signals.push_back(signal_number);
    }
    if (!sandboxed) return confinement;
    std::error_code error;
    confinement->directory = fs::current_path(error).string();
    if (error) confinement->directory = "/tmp";
    confinement->as_root = geteuid() == 0;
    confinement->uid = getuid();
    confinement->gid = getgid();
    if (confinement->as_root) {
        const passwd* nobody = getpwnam("nobody");
        confinement->uid = nobody ? nobody->pw_uid : 65534;
        confinement->gid = nobody ? nobody->pw_gid : 65534;
        if (unshare(CLONE_NEWNET) != 0)
            throw std::runtime_error(std::string("cannot make a network namespace: ") + std::strerror(errno));
    } else {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
            throw std::runtime_error(std::string("the kernel refuses a user namespace to an unprivileged user: ") +
                                     std::strerror(errno));
        write_text("/proc/self/setgroups", "deny");
        write_text("/proc/self/uid_map",
                   std::to_string(confinement->uid) + " " + std::to_string(confinement->uid) + " 1");
        write_text("/proc/self/gid_map",
                   std::to_string(confinement->gid) + " " + std::to_string(confinement->gid) + " 1");
    }
    std::vector<char> stack(1 << 16);
    const pid_t trial = clone(trial_run, stack.data() + stack.size(), run_namespaces | SIGCHLD, nullptr);
    if (trial < 0)
        throw std::runtime_error(std::string("the kernel refuses the namespaces of a run: ") + std::strerror(errno));
    waitpid(trial, nullptr, 0);
    for (const char* name : {"usr", "etc", "bin", "sbin", "lib", "lib32", "lib64", "libx32"}) {
        struct stat entry {};
        if (lstat((std::string("/") + name).c_str(), &entry) != 0) continue;
        if (S_ISLNK(entry.st_mode))
            confinement->links.emplace_back(name, fs::read_symlink(std::string("/") + name, error));
        else if (S_ISDIR(entry.st_mode)) confinement->folders.emplace_back(name);
    }
    return confinement;
}

LaunchPointer prepare(std::shared_ptr<const Confinement> confinement, const Program& program, const Limits& limits,
                      bool control_group) {
    LaunchPointer launch(new Launch);
    launch->confinement = std::move(confinement);
    const Confinement& confined = *launch->confinement;
    launch->path = launch->keep(program.path);
    for (const std::string& word : program.argv) launch->argv.push_back(const_cast<char*>(launch->keep(word)));
    launch->argv.push_back(nullptr);
    if (confined.sandboxed) {
        for (const char* variable : {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=/tmp", "LANG=C"})
            launch->envp.push_back(const_cast<char*>(variable));
        launch->envp.push_back(nullptr);
        add_view(*launch, confined, program, limits);
    } else {
        for (char** variable = environ; *variable; ++variable) launch->envp.push_back(*variable);
        launch->envp.push_back(nullptr);
    }
    const auto seconds = static_cast<rlim_t>(std::floor(limits.time_seconds)) + 1;
    launch->limit(RLIMIT_CPU, seconds, seconds + 1);
    launch->limit(RLIMIT_STACK, static_cast<rlim_t>(limits.memory_bytes), static_cast<rlim_t>(limits.memory_bytes));
    launch->limit(RLIMIT_FSIZE, static_cast<rlim_t>(limits.output_bytes), static_cast<rlim_t>(limits.output_bytes));
    launch->limit(RLIMIT_CORE, 0, 0);
    if (!control_group) {
        launch->limit(RLIMIT_AS, address_guard(limits.memory_bytes), address_guard(limits.memory_bytes));
        // The run's init shares the user, and so the count.
        if (confined.sandboxed)
            launch->limit(RLIMIT_NPROC, static_cast<rlim_t>(limits.processes + 1),
                          static_cast<rlim_t>(limits.processes + 1));
    }
    for (const char* why :
         {"cannot start a session", "cannot join the run's control groups", "cannot reset the signals",
          "cannot set the limits", "cannot forbid new privileges", "cannot close the descriptors"})
        launch->what.emplace_back(why);
    launch->what.push_back("cannot start " + program.argv.front());
    launch->what.emplace_back("cannot arrange the descriptors");
    void* stacks =
        mmap(nullptr, 2 * stack_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stacks == MAP_FAILED)
        throw std::runtime_error(std::string("cannot map a run's stacks: ") + std::strerror(errno));
    launch->stacks = static_cast<char*>(stacks);
    return launch;
}

namespace {

// Closes the descriptors of a start that failed, after the init has ended.
struct Abandon {
    pid_t init;
    int end;
    void operator()() const {
        if (init > 0) {
            kill(init, SIGKILL);
            waitpid(init, nullptr, 0);
        }
        if (end >= 0) close(end);
    }
};

void write_maps(pid_t init, const Confinement& confinement) {
    const std::string process = "/proc/" + std::to_string(init);
    if (!confinement.as_root) write_text(process + "/setgroups", "deny");
    write_text(process + "/uid_map", std::to_string(confinement.uid) + " " + std::to_string(confinement.uid) + " 1");
    write_text(process + "/gid_map", std::to_string(confinement.gid) + " " + std::to_string(confinement.gid) + " 1");
}

}  // namespace

StartedRun start(Launch& launch, const Streams& streams, const RunGroup* group) {
    int go[2], reports[2];
    if (pipe2(go, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    if (pipe2(reports, O_CLOEXEC) != 0) {
        close(go[0]);
        close(go[1]);
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
    launch.descriptors = {streams.input, streams.output, streams.error, go[0], reports[1], -1, -1, -1};
    if (group)
        std::copy(group->join_files().begin(), group->join_files().end(), launch.descriptors.begin() + first_join);
    launch.failed_step = -1;
    const int flags = CLONE_VM | CLONE_PIDFD | SIGCHLD | (launch.confinement->sandboxed ? run_namespaces : 0);
    int end = -1;
    const pid_t init = clone(run_init, launch.stacks + 2 * stack_bytes, flags, &launch, &end);
    const int clone_error = errno;
    close(go[0]);
    close(reports[1]);
    const Abandon abandon{init, end};
    auto fail = [&](const std::string& why) {
        close(go[1]);
        close(reports[0]);
        abandon();
        throw std::runtime_error(why);
    };
    if (init < 0) fail(std::string("cannot start the run's init: ") + std::strerror(clone_error));
    try {
        if (launch.confinement->sandboxed) write_maps(init, *launch.confinement);
    } catch (const std::exception& error) {
        fail(error.what());
    }
    Report started{};
    const bool told = write(go[1], "g", 1) == 1 && read(reports[0], &started, sizeof started) == sizeof started;
    close(go[1]);
    if (!told) fail("the run's init ended before it started the program");
    if (started.step >= 0) {
        const std::size_t step = std::min(static_cast<std::size_t>(started.step), launch.what.size() - 1);
        fail(launch.what[step] + ": " + std::strerror(started.error));
    }
    return {init, end, reports[0], started.program, launch.confinement->sandboxed};
}

void kill_run(const StartedRun& run) {
    if (!run.sandboxed) {
        pollfd ended{run.end, POLLIN, 0};
        if (poll(&ended, 1, 0) == 0) kill(-run.program, SIGKILL);
    }
    syscall(SYS_pidfd_send_signal, run.end, SIGKILL, nullptr, 0);
}

int program_status(const StartedRun& run) {
    int status = 0;
    if (read(run.status, &status, sizeof status) != sizeof status) return SIGKILL;
    return status;
}

}  // namespace judge
