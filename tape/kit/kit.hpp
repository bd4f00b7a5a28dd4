#pragma once
// The tape task's kit: its two formatters and what sets them apart, a generator
// of scripts and tests, and the validator of one test (L, then the script line).

#include <cstdint>
#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "kit/roster.hpp"

namespace tape::kit {

// The one thing in which the two formatters differ: how they set up the
// standard streams before reading.
enum class Role { untied, synced };

// Both formatters, in the order the tools run them.
const suite::Roster<Role>& roster();

const suite::Kit& record();
// The inputs suite-bench times the solvers on (see kit/kit.hpp).
std::vector<suite::Benchmark> benchmarks();
// The size ladders suite-bench --scaling times the solvers on (see kit/kit.hpp).
std::vector<suite::Ladder> ladders();

// The most commands a script may hold among its first L characters.
inline constexpr std::int64_t command_capacity = 1000015;

// True for the eight command characters + , - . < > [ ]; every other byte is commentary.
bool is_command(char c);

// What a generated script looks like. It always starts with a command, and
// every ']' closes an earlier '['.
struct ScriptShape {
    std::int64_t commands;  // how many the script holds
    int max_depth;          // how many '[' may be open at once
    int text_percent;       // the chance of comment text after each command
};

// Commands with blanks and comment text between them; the text holds any bytes
// but the commands and the line break (tabs, carriage returns, "\0", "\xff").
std::string random_script(suite::Random& random, const ScriptShape& shape);

// A valid test's L and script line, read as the formatters read them.
struct Parts {
    std::int64_t length;
    std::string line;
};
Parts parts_of(const std::string& input);

suite::Test generate(suite::Random& random, suite::Size size);
void read_test(suite::Reader& in);
// The checker of an output against the jury's answer (see kit/checker.hpp).
suite::Check check(const std::string& input, const std::string& output, const std::string& answer);

}  // namespace tape::kit
