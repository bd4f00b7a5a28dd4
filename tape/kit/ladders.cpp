// The tape task's size ladder: scripts of a growing number of commands, up to
// the most a script may hold.
#include <vector>

#include "tape/kit/kit.hpp"

namespace tape::kit {
namespace {

// Nested up to 20 deep, comment text after one command in ten: most pairs
// are spread out, and the whole line is looked at.
void write_commands(suite::Random& random, std::int64_t commands, std::ostream& out) {
    const std::string script = random_script(random, {commands, 20, 10});
    out << script.size() << '\n' << script << '\n';
}

}  // namespace

std::vector<suite::Ladder> ladders() {
    // Both create their four tables of a million entries whatever the
    // script, a fixed cost below the growing part.
    const std::string passes = "a few passes over the script line";
    return {{
        .name = "tape-commands",
        .parameter = "commands",
        .sizes = {15625, 31250, 62500, 125000, 250000, 500000, command_capacity},
        .write = write_commands,
        .growth = {{roster().name_of(Role::untied), 1, passes}, {roster().name_of(Role::synced), 1, passes}},
    }};
}

}  // namespace tape::kit
