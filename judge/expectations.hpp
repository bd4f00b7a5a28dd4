#pragma once
// What a solution is expected to get on a test set, as a folder of solutions
// laid out by expected verdict says: a verdict it must get on some test, and
// the verdicts it may get on any.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "judge/judging.hpp"

namespace judge {

struct Expectation {
    std::string_view name;          // the folder's name, or what the kit expects
    std::string_view label;         // "OK", "WA", "OK/WA": a table column
    std::vector<Verdict> required;  // one of these on some test; none: no such demand
    std::vector<Verdict> allowed;   // every verdict it may get
};

// The folders of a solutions folder, in the order the table lists them.
const std::vector<Expectation>& expectation_folders();
const Expectation* expectation_named(std::string_view folder);

// A correct solution: OK on every test.
const Expectation& accepted();
// A solver of the suite whose answer the task lets differ from the main
// solver's: OK, or a wrong answer where the difference shows.
const Expectation& may_differ();

// One solution's verdicts by test; nullopt where it was not run.
using Verdicts = std::vector<std::optional<Verdict>>;

// "WA on 003, 011; TL on 019": the tests of each verdict among `shown`, in
// their enumeration's order; empty when there are none.
std::string verdict_list(const Verdicts& verdicts, const std::vector<std::string>& tests,
                         const std::vector<Verdict>& shown);

// Why the verdicts miss the expectation ("no TL on any test", "WA on 003"),
// or nothing when they meet it.
std::optional<std::string> miss(const Expectation& expectation, const Verdicts& verdicts,
                                const std::vector<std::string>& tests);

}  // namespace judge
