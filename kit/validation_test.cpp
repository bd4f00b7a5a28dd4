// What suite-validate prints for a test, in both layouts, by the reader's
// rules that every kit's validator shares: each kit's own table keeps the
// verdicts that its task decides. The validator here is a task of its own: a
// count n from 0 to 3, then a line of n values.
#include "kit/validation.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/test_tables.hpp"

namespace {

using Row = suite::ValidatorRow;
using suite::both;

void read_values(suite::Reader& in) {
    const std::int64_t n = in.integer_in("n", 0, 3);
    in.line_end();
    for (std::int64_t k = 0; k < n; ++k) {
        if (k > 0) in.space();
        in.integer("a value");
    }
    in.line_end();
    if (n == 3) in.refused_by({"values-two"}, "3 values, above its limit of 2");
}

const suite::Kit& values_kit() {
    static const suite::Kit kit{
        .task = "values",
        .solvers = {"values-any", "values-two"},
        .read_test = read_values,
    };
    return kit;
}

class SharedRules : public ::testing::TestWithParam<Row> {};

TEST_P(SharedRules, Judge) { suite::expect_verdicts(values_kit(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, SharedRules,
    ::testing::ValuesIn(std::vector<Row>{
        both("plain", "2\n1 2\n", "-: ok"),
        both("refused", "3\n1 2 3\n", "-: ok; values-two will refuse it: 3 values, above its limit of 2"),
        // Whitespace: any in the one layout, single blanks and line breaks in the other.
        Row{"blank_before", " 2\n1 2\n", "-: ok", "-:1:1: expected n, found a blank"},
        Row{"no_final_line_break", "2\n1 2", "-: ok", "-:2:4: expected a line break, found the end of the input"},
        Row{"empty_line_after", "2\n1 2\n\n", "-: ok", "-:3:1: text after the test: a line break"},
        Row{"blanks_after", "2\n1 2\n \t", "-: ok", "-:3:1: text after the test: a blank"},
        Row{"two_blanks", "2\n1  2\n", "-: ok", "-:2:3: expected a value, found a blank"},
        Row{"tab", "2\n1\t2\n", "-: ok", "-:2:2: expected a blank, found a tab"},
        Row{"carriage_return", "2\n1 2\r\n", "-: ok", "-:2:4: expected a line break, found a carriage return"},
        Row{"values_across_lines", "2\n1\n2\n", "-: ok", "-:2:2: expected a blank, found a line break"},
        Row{"one_line", "2 1 2\n", "-: ok", "-:1:2: expected a line break, found a blank"},
        // Integers written plainly in the canonical layout.
        Row{"plus_sign", "+2\n1 2\n", "-: ok", "-:1:1: expected n written plainly, found '+2'"},
        Row{"leading_zero", "2\n1 02\n", "-: ok", "-:2:3: expected a value written plainly, found '02'"},
        Row{"minus_zero", "2\n-0 2\n", "-: ok", "-:2:1: expected a value written plainly, found '-0'"},
        // The input ends early, holds something other than the item, or goes on.
        both("empty", "", "-:1:1: the input ends before n"),
        Row{"ends_before_a_value", "2\n1", "-:2:2: the input ends before a value",
            "-:2:2: expected a blank, found the end of the input"},
        both("not_a_number", "two\n", "-:1:1: expected n, found 'two'"),
        both("binary_bytes", "\x01\xff\n", "-:1:1: expected n, found '\\x01\\xFF'"),
        Row{"glued_to_text", "1\n7x\n", "-:2:2: text after the test: 'x'", "-:2:2: expected a line break, found 'x'"},
        both("text_after_the_test", "2\n1 2\n3\n", "-:3:1: text after the test: '3'"),
        // Ranges and the 32 bits of every integer.
        both("above_the_range", "4\n", "-:1:1: n is 4, above the limit of 3"),
        both("below_the_range", "-1\n", "-:1:1: n is -1, below the lowest of 0"),
        both("beyond_32_bits", "2\n1 99999999999\n", "-:2:3: a value is 99999999999, beyond 32 bits"),
        both("a_megabyte_of_digits", "2\n" + std::string(1000000, '9') + " 1\n",
             "-:2:1: a value is 99999999999999999999..., beyond 32 bits"),
    }),
    [](const auto& info) { return info.param.name; });

TEST(Canonical, RewritesAValidTestAndRefusesAnInvalidOne) {
    EXPECT_EQ(suite::canonical(values_kit(), " \v2\t+1\r\n-0 "), "2\n1 0\n");
    EXPECT_EQ(suite::canonical(values_kit(), "0"), "0\n\n");
    EXPECT_THROW(suite::canonical(values_kit(), "2\n1"), std::invalid_argument);
}

}  // namespace
