#pragma once
// The tables of every kit's test: the validator's (a test's text and the
// lines that suite-validate prints for it, with any whitespace and with
// --strict), the agreement rule's (the outputs of the programs by role) and
// the checker's (a test, an output, the jury's answer and the verdict line).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "kit/roster.hpp"
#include "kit/validation.hpp"

namespace suite {

struct ValidatorRow {
    std::string name;
    std::string text;
    std::string any_whitespace;  // what suite-validate prints for it on standard input
    std::string canonical;       // the same with --strict
};

inline void PrintTo(const ValidatorRow& row, std::ostream* os) { *os << row.name; }

// A row with the same verdict in both layouts.
inline ValidatorRow both(std::string name, std::string text, const std::string& line) {
    return {std::move(name), std::move(text), line, line};
}

inline void expect_verdicts(const Kit& kit, const ValidatorRow& row) {
    EXPECT_EQ(verdict_line("-", validate(kit, row.text, Layout::any_whitespace)), row.any_whitespace);
    EXPECT_EQ(verdict_line("-", validate(kit, row.text, Layout::canonical)), row.canonical);
}

// The standard output of each program that ran, by role (a role left out did
// not run), and the agreement rule's finding on them, empty when they agree.
template <class Role>
struct AgreementRow {
    std::string name;
    std::vector<std::pair<Role, std::string>> outs;
    std::string finding;
};

template <class Role>
void PrintTo(const AgreementRow<Role>& row, std::ostream* os) {
    *os << row.name;
}

// The kit's finding on the row's outputs for `input`.
template <class Role>
std::string finding_on(const Kit& kit, const std::string& input, const AgreementRow<Role>& row,
                       const Roster<Role>& roster) {
    std::vector<Outcome> outcomes;
    for (const auto& [role, out] : row.outs) outcomes.push_back({{out, "", 0}, roster.name_of(role)});
    return kit.agree(input, outcomes).value_or("");
}

}  // namespace suite

namespace suite {

// A checker's row: a test, a program's output on it, the jury's answer, and
// the line that suite-check prints for them (the verdict and its message).
struct CheckRow {
    std::string name;
    std::string input;
    std::string output;
    std::string answer;
    std::string line;
};

inline void expect_checks(const Kit& kit, const std::vector<CheckRow>& rows) {
    for (const CheckRow& row : rows)
        EXPECT_EQ(check_line(kit.check(row.input, row.output, row.answer)), row.line) << row.name;
}

}  // namespace suite
