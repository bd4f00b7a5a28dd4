// The beam grid kit's program list and record.
#include "beams/kit/kit.hpp"

#include <algorithm>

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

// Every role has its program, so the search always ends on one.
const std::string& program(Role role) {
    return std::find_if(programs().begin(), programs().end(), [&](const Program& p) { return p.role == role; })->name;
}

namespace {

std::vector<std::string> solver_names() {
    std::vector<std::string> names;
    for (const Program& p : programs()) names.push_back(p.name);
    return names;
}

}  // namespace

const suite::Kit& record() {
    static const suite::Kit kit{"beams",   solver_names(),     {}, generate, suite::identical_outputs,
                                read_test, {"1 2\n2 3\n1 2\n"}};
    return kit;
}

}  // namespace beam_grid::kit
