#pragma once
// Whether a text is one valid test of a task, and the same test in the
// canonical layout of a stored test.

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.hpp"

namespace suite {

struct Verdict {
    std::optional<Violation> violation;  // the first one; none for a valid test
    std::vector<Refusal> refusals;       // solvers that refuse a valid test all the same
};

Verdict validate(const Kit& kit, std::istream& in, Layout layout);
Verdict validate(const Kit& kit, const std::string& text, Layout layout);

// The solvers that a valid test's refusals name, each once.
std::vector<std::string> refusing_solvers(const Verdict& verdict);

// "NAME: ok", "NAME: ok; S will refuse it: why", or "NAME:LINE:COLUMN: what".
std::string verdict_line(std::string_view name, const Verdict& verdict);

// A test valid with any whitespace, written in the canonical layout.
std::string canonical(const Kit& kit, const std::string& text);

}  // namespace suite
