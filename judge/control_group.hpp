#pragma once
// Control groups that hold a run's memory, processes and processor time over
// all of its processes: cgroup v1's memory, pids and cpuacct hierarchies, in a
// group of the judge's own under the group it was started in. Only root may
// make groups there, so an unprivileged judge goes without them.

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "judge/limits.hpp"

namespace judge {

// What a run's group counted.
struct GroupFigures {
    double cpu_seconds = 0;          // every process's processor time
    std::int64_t peak_bytes = 0;     // the peak of all its memory at once, tmpfs pages included
    bool processes_reached = false;  // a fork or a thread was refused at the process limit
};

class RunGroup;

// The judge's groups, "suite-judge.<pid>" in each hierarchy, removed with it.
class ControlGroups {
public:
    // Makes them, after removing those of judges that are gone; nullptr when
    // a hierarchy is missing or cannot be written.
    static std::unique_ptr<ControlGroups> make();
    ~ControlGroups();
    ControlGroups(const ControlGroups&) = delete;
    ControlGroups& operator=(const ControlGroups&) = delete;

    // A group of run `number` under the limits; throws std::runtime_error
    // naming the step that failed.
    RunGroup run(std::int64_t number, const Limits& limits) const;

    static constexpr std::size_t count = 3;  // memory, pids, cpuacct

private:
    explicit ControlGroups(std::array<std::string, count> folders) : folders_(std::move(folders)) {}
    std::array<std::string, count> folders_;
};

class RunGroup {
public:
    RunGroup(RunGroup&& other) noexcept;
    RunGroup& operator=(RunGroup&&) = delete;
    ~RunGroup();

    // The groups' cgroup.procs files, open for writing: a process that writes
    // 0 to each joins the groups, with every process it starts after.
    const std::array<int, ControlGroups::count>& join_files() const { return files_; }
    GroupFigures figures() const;

private:
    friend class ControlGroups;
    explicit RunGroup(std::array<std::string, ControlGroups::count> folders) : folders_(std::move(folders)) {}
    std::array<std::string, ControlGroups::count> folders_;
    std::array<int, ControlGroups::count> files_ = {-1, -1, -1};
};

}  // namespace judge
