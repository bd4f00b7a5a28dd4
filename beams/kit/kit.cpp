// The beam grid kit's program list and record.
#include "beams/kit/kit.hpp"

namespace beam_grid::kit {

const std::vector<Program>& programs() {
    static const std::vector<Program> list = {
        {"beams-descent", Role::walking},
        {"beams-descent-guards", Role::lists},
        {"beams-descent-matrix", Role::bit_sets},
        {"beams-loop", Role::bottom_up},
    };
    return list;
}

const std::string& program(Role role) {
    return suite::name_where(programs(), [&](const Program& p) { return p.role == role; });
}

const suite::Kit& record() {
    static const suite::Kit kit{"beams",   suite::names_of(programs()), {}, generate, suite::identical_outputs,
                                read_test, {"1 2\n2 3\n1 2\n"}};
    return kit;
}

}  // namespace beam_grid::kit
