// The tape kit's record: the formatters by role, the command test, the parts of a test and the worked examples.
#include "tape/kit/kit.hpp"

#include <sstream>
#include <string_view>

namespace tape::kit {

const std::vector<Program>& programs() {
    static const std::vector<Program> list = {{"tape-fast", Role::untied}, {"tape-synced", Role::synced}};
    return list;
}

const std::string& program(Role role) {
    return suite::name_where(programs(), [&](const Program& p) { return p.role == role; });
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
    static const suite::Kit kit{"tape",
                                suite::names_of(programs()),
                                {},
                                generate,
                                suite::identical_outputs,
                                read_test,
                                {"7\n+[->+<]\n", "8\n+[-x>+<]\n", "4\n+++\r\n"}};
    return kit;
}

}  // namespace tape::kit
