// The piece task's record for the suite: its solvers, generator, agreement rule, validator and worked example.
#include "pieces/kit/kit.hpp"

namespace pieces::kit {

const std::vector<Program>& programs() {
    static const std::vector<Program> all = {
        {"pieces-marks", Role::code_table},
        {"pieces-memo", Role::direct_matching},
    };
    return all;
}

const std::string& program(Role role) {
    return suite::name_where(programs(), [&](const Program& p) { return p.role == role; });
}

const suite::Kit& record() {
    // The README's example, each piece on three lines.
    static const suite::Kit kit{"pieces",
                                suite::names_of(programs()),
                                {},
                                generate,
                                suite::identical_outputs,
                                read_test,
                                {"2 3\n120\n011\n3\n100\n000\n000\n120\n000\n000\n000\n000\n000\n"}};
    return kit;
}

}  // namespace pieces::kit
