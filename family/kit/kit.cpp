// The set family kit's program list and record.
#include "family/kit/kit.hpp"

namespace family::kit {

const std::vector<Program>& programs() {
    static const std::vector<Program> all = {
        {"family-matrix", Role::matrix, Pair::counting},
        {"family-components", Role::components, Pair::counting},
        {"family-ordered", Role::ordered, Pair::containers},
        {"family-hashed", Role::hashed, Pair::containers},
    };
    return all;
}

const std::string& program(Role role) {
    return suite::name_where(programs(), [&](const Program& p) { return p.role == role; });
}

std::vector<std::string> names() { return suite::names_of(programs()); }

std::vector<std::string> names(Pair pair) {
    std::vector<std::string> of_pair;
    for (const Program& p : programs())
        if (p.pair == pair) of_pair.push_back(p.name);
    return of_pair;
}

const suite::Kit& record() {
    static const suite::Kit kit{"family",
                                names(),
                                {},
                                generate,
                                suite::identical_outputs,
                                read_test,
                                {"4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n", "3 2\n2 1 2\n0\n0\n"}};
    return kit;
}

}  // namespace family::kit
