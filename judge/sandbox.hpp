#pragma once
// The sandbox a judged program runs in, built from Linux namespaces without
// root or a set-user-ID helper, and how a run is started in it.
//
// A run is two processes that the spawner (spawner.hpp) starts: the run's
// init, the first process of a new pid namespace, which sets the run up,
// starts the program and waits; and the program, whose end ends the run. Both
// share the spawner's memory until the program's exec, as posix_spawn's child
// does, so that starting a run copies no page tables (a fork costs 0.6 ms on
// this kind of machine, a clone that shares memory 0.04 ms). The spawner waits
// while the init sets the run up; afterwards the init only waits and writes
// the program's status to a pipe of its own, touching nothing else.
//
// What each part shuts out:
//   - A user namespace per run: nothing the run does holds a capability
//     outside it. Run as root, the run is the user nobody outside its
//     namespace (the init opens the files to show before it gives root up);
//     otherwise the judge's own user. RLIMIT_NPROC counts the run's processes
//     alone, since it counts per user and namespace.
//   - A pid namespace per run: the program sees the run's processes and no
//     other (its init is 1 and takes no signal from inside), so it can signal
//     neither the judge, the spawner nor another run, nor reach their /proc
//     entries, descriptors or memory. When the program ends the init ends,
//     and the kernel kills every process left in the namespace: one that
//     called setsid, forked twice or became a daemon ends with the run.
//   - A mount namespace per run, its root a tmpfs made read-only that holds:
//     the system's /usr and /etc and its /bin, /sbin and /lib* (links, or
//     folders), read-only and without set-user-ID; a /dev of null, zero,
//     full, random and urandom; a /proc of the run's own pid namespace; the
//     program and each argument that names an existing file, read-only, at
//     their paths but without the rest of their folders; and a scratch tmpfs
//     of the memory limit's size as /tmp, as $HOME and at the judge's working
//     directory, which is the run's. /dev/shm is another such tmpfs. Nothing
//     else of the machine is there: not the tests, the answers, the judge's
//     files nor anybody's home; and every tmpfs goes with the run.
//   - An ipc and a uts namespace per run: System V objects go with the run.
//   - A network namespace, made once at the spawner's start, where no
//     interface is up: no address is reachable, loopback included.
//   - Standard input is an unnamed, sealed memory file holding the test's
//     bytes; standard output and error are pipes; no other descriptor is
//     open, the program has a session of its own and no terminal, default
//     signal dispositions and mask, no new privileges, and an environment of
//     PATH, HOME and LANG=C only.
//   - The limits (limits.hpp): with control groups (control_group.hpp) the
//     memory, processes and processor time of all the run's processes
//     together; otherwise rlimits per process bound them, and the processor
//     time and peak are those of the processes the init reaped.
// Left open: runs at once (--jobs) share the empty network namespace, so two
// of them could meet through an abstract unix socket; timing side channels;
// and a flaw of the kernel is beyond any sandbox built on user namespaces.
//
// Without the sandbox (--no-sandbox) the program starts as it always did: in a
// session of its own, killed whole at its end, with the judge's user, view
// and environment.

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "judge/limits.hpp"

namespace judge {

// A command as a run starts it.
struct Program {
    std::string path;                // the file executed
    std::vector<std::string> argv;   // the command as given
    std::vector<std::string> shown;  // files shown to the run: the program and each argument that names one
};

// COMMAND as a run starts it from the judge's working directory: a first word
// with a '/' is a path; another is looked up on the PATH a sandboxed run has
// (/usr/local/bin:/usr/bin:/bin) and then on the judge's, or only on the
// judge's without the sandbox. Throws std::runtime_error saying why when no
// executable file is found.
Program program_of(const std::vector<std::string>& command, bool sandboxed);

// How the spawner's runs are confined, fixed at its start.
struct Confinement;

// Sets the spawner up to start runs: in the sandbox, its own network
// namespace (and, unprivileged, the user namespace that lets it make one),
// and a trial run's namespaces; throws std::runtime_error saying why the
// kernel refuses. Call in the spawner, before it starts any run.
std::shared_ptr<const Confinement> confine(bool sandboxed);

class RunGroup;

// The descriptors a run gets: the test, its standard output and error.
struct Streams {
    int input, output, error;
};

// A started run: its init (with a pidfd, readable once it has ended), the
// pipe that reports the program's status, and the program's pid, which only a
// run without the sandbox uses.
struct StartedRun {
    pid_t init = -1;
    int end = -1;
    int status = -1;
    pid_t program = -1;
    bool sandboxed = true;
};

// Everything a run's init and program need, made before they start and kept
// until the run has been reaped: they share its memory.
class Launch;

struct LaunchDeleter {
    void operator()(Launch* launch) const;
};
using LaunchPointer = std::unique_ptr<Launch, LaunchDeleter>;

LaunchPointer prepare(std::shared_ptr<const Confinement> confinement, const Program& program, const Limits& limits,
                      bool control_group);

// Starts the run (its program in `group` when given) and returns once its program has
// started; throws std::runtime_error saying which step failed, the run then
// being over.
StartedRun start(Launch& launch, const Streams& streams, const RunGroup* group);

// Kills the run: its init, and with it the run's pid namespace; without the
// sandbox the program's session too, while the init, which reaps the program,
// still lives.
void kill_run(const StartedRun& run);

// The program's wait status, which the init wrote as the program ended; a
// SIGKILL status when the init was killed before it could.
int program_status(const StartedRun& run);

}  // namespace judge
