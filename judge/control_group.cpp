/*
 * Holds each run to its limits through cgroup v1 folders and reads back what it used. make() finds
 * the judge's own group in each hierarchy and creates a folder there; run() adds a subfolder per
 * run, writes the limits and opens the files through which a process joins. figures() reads the
 * counters from those subfolders, so it must be called before the RunGroup is destroyed. One index
 * stands for the same hierarchy in the controllers, folders and files.
 */
#include "judge/control_group.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace judge {

namespace {

namespace fs = std::filesystem;

// run() and figures() use these positions as fixed indices: 0 for memory, 1 for pids, 2 for
// cpuacct.
constexpr std::array<std::string_view, ControlGroups::count> controllers = {"memory", "pids", "cpuacct"};

// Above the memory limit, so that a run's peak passes the limit before the
// kernel stops it, and the run is judged by its peak.
constexpr std::int64_t memory_guard = std::int64_t{1} << 20;

// Compares whole entries of a comma-separated list: in "cpu,cpuacct" the first pass compares
// "cpu", drops four characters, and the second finds "cpuacct".
bool names(std::string_view list, std::string_view controller) {
    std::string_view rest = list;
    while (!rest.empty()) {
        // Without a further comma find() gives npos, which min() cuts to the length of the last
        // entry.
        const std::size_t comma = std::min(rest.find(','), rest.size());
        if (rest.substr(0, comma) == controller) return true;
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return false;
}

// The folder of the group this process was started in, in the hierarchy of
// `controller`; empty when there is none.
std::string own_group(std::string_view controller) {
    std::string group, line;
    std::ifstream cgroups("/proc/self/cgroup");
    while (std::getline(cgroups, line)) {
        // A line reads "4:cpu,cpuacct:/user": the colons at 1 and 13 enclose the controllers, and
        // the group's path follows.
        const std::size_t first = line.find(':'), second = line.find(':', first + 1);
        if (second != std::string::npos &&
            names(std::string_view(line).substr(first + 1, second - first - 1), controller))
            group = line.substr(second + 1);
    }
    if (group.empty()) return "";
    std::ifstream mounts("/proc/self/mountinfo");
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point, field;
        fields >> id >> parent >> device >> root >> point;
        // The number of optional fields varies, so they are skipped up to the "-" that ends them;
        // the type, source and options come after it.
        while (fields >> field && field != "-") {}
        std::string type, source, options;
        fields >> type >> source >> options;
        if (type != "cgroup" || !names(options, controller)) continue;
        // A hierarchy mounted from a group below its root shows the groups under it.
        if (root != "/" && group.starts_with(root)) group = group.substr(root.size());
        // With the mount point "/sys/fs/cgroup/memory", group "/user" gives
        // "/sys/fs/cgroup/memory/user"; the root group adds nothing, which avoids a doubled slash.
        return point + (group == "/" ? "" : group);
    }
    return "";
}

void write_value(const std::string& file, const std::string& value) {
    std::ofstream out(file);
    out << value;
    // The buffered value reaches the kernel only on flushing, so a refusal shows up here and must
    // be checked after the close.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + value + " to " + file + ": " + std::strerror(errno));
}

// A file that cannot be opened reads as an empty string, which figures() turns into zero or false.
std::string read_value(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The kernel's own files in a group need no deleting, but child groups must go before their
// parent. Failures are ignored.
void remove_group(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_directory(error)) rmdir(entry.path().c_str());
    rmdir(folder.c_str());
}

// The groups of judges that were killed before they could remove theirs.
void remove_stale(const fs::path& parent) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(parent, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("suite-judge.")) continue;
        // 12 is the length of "suite-judge.", so "suite-judge.4321" gives 4321; a name without a
        // number gives 0 and is skipped below.
        const pid_t owner = static_cast<pid_t>(std::atol(name.c_str() + 12));
        // Signal 0 only probes. ESRCH means that no such process exists, whereas EPERM means one
        // is alive under another user, whose folder must stay.
        if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) remove_group(entry.path().string());
    }
}

}  // namespace

std::unique_ptr<ControlGroups> ControlGroups::make() {
    std::array<std::string, count> folders;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string parent = own_group(controllers[k]);
        if (parent.empty()) return nullptr;
        remove_stale(parent);
        folders[k] = parent + "/suite-judge." + std::to_string(getpid());
        if (mkdir(folders[k].c_str(), 0755) != 0) {
            // No object exists yet whose destructor would remove the folders already made.
            for (std::size_t made = 0; made < k; ++made) rmdir(folders[made].c_str());
            return nullptr;
        }
    }
    return std::unique_ptr<ControlGroups>(new ControlGroups(std::move(folders)));
}

ControlGroups::~ControlGroups() {
    for (const std::string& folder : folders_) remove_group(folder);
}

RunGroup ControlGroups::run(std::int64_t number, const Limits& limits) const {
    std::array<std::string, count> folders;
    for (std::size_t k = 0; k < count; ++k) folders[k] = folders_[k] + "/run-" + std::to_string(number);
    std::size_t made = 0;
    while (made < count && mkdir(folders[made].c_str(), 0755) == 0) ++made;
    // Built before the check below, so that this throw and the later ones remove the folders
    // already made through the destructor.
    RunGroup group(folders);
    if (made < count)
        throw std::runtime_error("cannot make the control group " + folders[made] + ": " + std::strerror(errno));
    const std::string memory = std::to_string(limits.memory_bytes + memory_guard);
    // The plain limit goes first: the kernel refuses a memory limit above the memory-and-swap
    // limit, and a new group starts with both unlimited.
    write_value(folders[0] + "/memory.limit_in_bytes", memory);
    // Without swap accounting there is no such file, and nothing to limit.
    if (fs::exists(folders[0] + "/memory.memsw.limit_in_bytes"))
        write_value(folders[0] + "/memory.memsw.limit_in_bytes", memory);
    write_value(folders[1] + "/pids.max", std::to_string(limits.processes));
    for (std::size_t k = 0; k < count; ++k) {
        // Closing on exec keeps the descriptors from the judged program, while a forked child can
        // still write to them before its exec.
        group.files_[k] = open((folders[k] + "/cgroup.procs").c_str(), O_WRONLY | O_CLOEXEC);
        if (group.files_[k] < 0)
            throw std::runtime_error("cannot open " + folders[k] + "/cgroup.procs: " + std::strerror(errno));
    }
    return group;
}

// The source is left with empty names and -1 files, so its destructor neither closes nor removes
// what has moved.
RunGroup::RunGroup(RunGroup&& other) noexcept
    : folders_(std::exchange(other.folders_, {})), files_(std::exchange(other.files_, {-1, -1, -1})) {}

// The kernel refuses to remove a group that still holds processes, so the run's processes should
// be gone by now; a folder left behind is tried again by ~ControlGroups.
RunGroup::~RunGroup() {
    for (int file : files_)
        if (file >= 0) close(file);
    for (const std::string& folder : folders_)
        if (!folder.empty()) rmdir(folder.c_str());
}

GroupFigures RunGroup::figures() const {
    GroupFigures figures;
    // The kernel counts nanoseconds: 2500000000 becomes 2.5 seconds.
    figures.cpu_seconds = std::strtod(read_value(folders_[2] + "/cpuacct.usage").c_str(), nullptr) / 1e9;
    figures.peak_bytes = std::strtoll(read_value(folders_[0] + "/memory.max_usage_in_bytes").c_str(), nullptr, 10);
    const std::string events = read_value(folders_[1] + "/pids.events");
    // The file holds a line such as "max 3", the number of refused forks; the count starts after
    // four characters, and "max 0" gives false.
    figures.processes_reached = events.starts_with("max ") && std::atol(events.c_str() + 4) > 0;
    return figures;
}

}  // namespace judge
