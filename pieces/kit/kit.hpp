#pragma once
// The piece task's kit: its two solvers by role, a generator of boards and
// piece lists, and the validator of one test.

#include <string>
#include <vector>

#include "kit/kit.hpp"

namespace pieces::kit {

// How a solver answers a piece. The code table reads only the digits of the
// task; direct matching compares any characters as they stand.
enum class Role { code_table, direct_matching };

struct Program {
    std::string name;
    Role role;
};

// Every solver of the task, in the order the tools run them.
const std::vector<Program>& programs();
const std::string& program(Role role);

const suite::Kit& record();

suite::Test generate(suite::Random& random, suite::Size size);
void read_test(suite::Reader& in);

}  // namespace pieces::kit
