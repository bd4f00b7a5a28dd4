#pragma once
// The validator table of every kit's test: a test's text and the lines that
// suite-validate prints for it, with any whitespace and with --strict.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

}  // namespace suite
