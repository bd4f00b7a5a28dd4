#pragma once
// The set family task's kit: its four solvers by role and by pair, a generator
// of families rich in equal, nested and empty sets, and the validator of one
// test.

#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "kit/roster.hpp"

namespace family::kit {

// Each solver's own way to the answer.
enum class Role { matrix, components, ordered, hashed };

// The counting pair takes each set's count as its size and indexes tables by
// the members; the container pair holds each set's distinct members and takes
// any 32-bit member. The two pairs part only outside the task's constraints.
enum class Pair { counting, containers };

// Every solver, in the order the tools run them.
const suite::Roster<Role>& roster();
// The roles of each pair.
const std::vector<Role>& roles_of(Pair pair);

// The most sets family-components takes: its graph has room for no more.
inline constexpr int components_limit = 1015;

const suite::Kit& record();
// The inputs suite-bench times the solvers on (see kit/kit.hpp).
std::vector<suite::Benchmark> benchmarks();
// The size ladders suite-bench --scaling times the solvers on (see kit/kit.hpp).
std::vector<suite::Ladder> ladders();

suite::Test generate(suite::Random& random, suite::Size size);
void read_test(suite::Reader& in);
// The checker of an output against the jury's answer (see kit/checker.hpp).
suite::Check check(const std::string& input, const std::string& output, const std::string& answer);

}  // namespace family::kit
