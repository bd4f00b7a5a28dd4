// The tape kit's record: the formatters by role, the command test, the parts of a test and the worked examples.
#include "tape/kit/kit.hpp"

#include <sstream>
#include <string_view>

namespace tape::kit {

const suite::Roster<Role>& roster() {
    static const suite::Roster<Role> all = {{"tape-fast", Role::untied}, {"tape-synced", Role::synced}};
    return all;
}

bool is_command(char c) { return std::string_view("+,-.<>[]").find(c) != std::string_view::npos; }

Parts parts_of(const std::string& input) {
    std::istringstream in(input);
    Parts parts{0, ""};
    in >> parts.length >> std::ws;
    std::getline(in, parts.line);
    return parts;
}

const suite::Kit& record() {
    // The worked examples of the task's README: a pair without text, a pair
    // spread out, and a line ended by "\r\n" whose carriage return is text.
    static const suite::Kit kit{
        .task = "tape",
        .solvers = roster().names(),
        .generate = generate,
        .agree = suite::identical_outputs,
        .read_test = read_test,
        .check = check,
        .main_solver = roster().name_of(Role::untied),
        .examples = {"7\n+[->+<]\n", "8\n+[-x>+<]\n", "4\n+++\r\n"},
        .benchmarks = benchmarks(),
        .ladders = ladders(),
    };
    return kit;
}

}  // namespace tape::kit
