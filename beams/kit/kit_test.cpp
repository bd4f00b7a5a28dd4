// The beam grid validator on exact cases, with any whitespace and in the
// canonical layout, and the agreement rule on hand-made outcomes.
#include <gtest/gtest.h>

#include <utility>

#include "beams/kit/kit.hpp"
#include "kit/test_tables.hpp"

namespace {

using beam_grid::kit::Role;

using Row = suite::ValidatorRow;
using suite::both;

class BeamsValidator : public ::testing::TestWithParam<Row> {};

TEST_P(BeamsValidator, Judges) { suite::expect_verdicts(beam_grid::kit::record(), GetParam()); }

std::string does_not_fit(const std::string& place, const std::string& rows, const std::string& columns) {
    return "-:" + place + ": a grid of " + rows + " rows and " + columns +
           " columns fits neither 5 rows and 4 columns nor 4 rows and 5 columns";
}

const std::string ones_4x4 = "1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n";

INSTANTIATE_TEST_SUITE_P(
    Table, BeamsValidator,
    ::testing::ValuesIn(std::vector<Row>{
        both("plain", "1 2\n2 3\n1 2\n", "-: ok"),
        both("five_rows_of_four", "5 4\n" + ones_4x4 + "1 1 1 1\n2 2\n", "-: ok"),
        both("four_rows_of_five", "4 5\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n2 2\n", "-: ok"),
        both("bounds_at_the_32_bit_ends", "1 1\n-2147483648\n-2147483648 2147483647\n", "-: ok"),
        both("no_rows", "0 4\n1 1\n", "-: ok"),
        both("no_rows_of_five", "0 5\n-1 -1\n", "-: ok"),
        // A grid without columns still has a line per row, empty.
        both("no_columns", "3 0\n\n\n\n1 1\n", "-: ok"),
        Row{"no_columns_without_row_lines", "3 0\n1 1\n", "-: ok", "-:2:1: expected a line break, found '1'"},
        Row{"one_line", "1 2 2 3 1 2", "-: ok", "-:1:4: expected a line break, found a blank"},
        Row{"values_across_lines", "1 2\n2\n3\n1 2\n", "-: ok", "-:2:2: expected a blank, found a line break"},
        Row{"blank_at_row_end", "1 2\n2 3 \n1 2\n", "-: ok", "-:2:4: expected a line break, found a blank"},
        Row{"tabs", "1\t2\n2\t3\n1\t2\n", "-: ok", "-:1:2: expected a blank, found a tab"},
        Row{"no_final_line_break", "1 1\n7\n1 2", "-: ok", "-:3:4: expected a line break, found the end of the input"},
        Row{"empty_line_after", "1 1\n7\n1 2\n\n", "-: ok", "-:4:1: text after the test: a line break"},
        Row{"plus_sign", "1 1\n+7\n1 2\n", "-: ok",
            "-:2:1: expected the value in row 1, column 1 written plainly, found '+7'"},
        Row{"minus_zero", "1 1\n7\n-0 2\n", "-: ok",
            "-:3:1: expected the lower length bound written plainly, found '-0'"},
        Row{"leading_zero", "01 1\n7\n1 2\n", "-: ok", "-:1:1: expected the row count written plainly, found '01'"},
        both("negative_rows", "-1 2\n", "-:1:1: the row count is -1, below the lowest of 0"),
        both("negative_columns", "2 -1\n", "-:1:3: the column count is -1, below the lowest of 0"),
        both("six_rows", "6 1\n1\n1\n1\n1\n1\n1\n1 2\n", does_not_fit("1:3", "6", "1")),
        both("six_columns", "1 6\n1 1 1 1 1 1\n1 2\n", does_not_fit("1:3", "1", "6")),
        both("five_rows_of_five", "5 5\n", does_not_fit("1:3", "5", "5")),
        both("no_rows_of_six", "0 6\n1 2\n", does_not_fit("1:3", "0", "6")),
        // A claimed size is judged before anything is read by it.
        both("two_billion_rows", "2000000000 4\n", does_not_fit("1:12", "2000000000", "4")),
        both("huge_beside_zero", "2147483647 0\n1 2\n", does_not_fit("1:12", "2147483647", "0")),
        both("rows_beyond_32_bits", "2147483648 1\n", "-:1:1: the row count is 2147483648, beyond 32 bits"),
        both("value_beyond_32_bits", "2 2\n1 2\n3 -2147483649\n1 2\n",
             "-:3:3: the value in row 2, column 2 is -2147483649, beyond 32 bits"),
        both("value_not_a_number", "2 2\n1 2\n3 x\n1 2\n", "-:3:3: expected the value in row 2, column 2, found 'x'"),
        Row{"value_glued_to_text", "1 2\n2 3x\n1 2\n", "-:2:4: expected the lower length bound, found 'x'",
            "-:2:4: expected a line break, found 'x'"},
        both("stop_beyond_32_bits", "1 1\n7\n1 9999999999\n",
             "-:3:3: the stopping length is 9999999999, beyond 32 bits"),
        both("empty", "", "-:1:1: the input ends before the row count"),
        Row{"ends_in_the_grid", "3 3\n1\n", "-:3:1: the input ends before the value in row 1, column 2",
            "-:2:2: expected a blank, found a line break"},
        Row{"no_stopping_length", "1 1\n7\n1\n", "-:4:1: the input ends before the stopping length",
            "-:3:2: expected a blank, found a line break"},
        both("a_number_after", "1 1\n7\n1 2\n3\n", "-:4:1: text after the test: '3'"),
        both("binary_bytes", "\x01\xff 1\n", "-:1:1: expected the row count, found '\\x01\\xFF'"),
        both("a_megabyte_of_digits", "1 1\n" + std::string(1000000, '9') + "\n1 2\n",
             "-:2:1: the value in row 1, column 1 is 99999999999999999999..., beyond 32 bits"),
    }),
    [](const auto& info) { return info.param.name; });

TEST(BeamsCanonical, WritesALinePerRowEvenWithoutColumns) {
    const suite::Kit& kit = beam_grid::kit::record();
    EXPECT_EQ(suite::canonical(kit, "1 2 2 3 1 2"), "1 2\n2 3\n1 2\n");
    EXPECT_EQ(suite::canonical(kit, "\n2\t2\n+1\v-0\f3\r\n04 -2147483648 2147483647  "),
              "2 2\n1 0\n3 4\n-2147483648 2147483647\n");
    EXPECT_EQ(suite::canonical(kit, "3\t0 1 1"), "3 0\n\n\n\n1 1\n");
    EXPECT_EQ(suite::canonical(kit, "0 5 7 8"), "0 5\n7 8\n");
}

struct Agreement {
    std::string name;
    std::vector<std::pair<Role, std::string>> outs;  // standard output of each solver that ran
    std::string finding;                             // empty when the outcomes agree
};

void PrintTo(const Agreement& row, std::ostream* os) { *os << row.name; }

class BeamsAgreement : public ::testing::TestWithParam<Agreement> {};

TEST_P(BeamsAgreement, Reports) {
    std::vector<suite::Outcome> outcomes;
    for (const auto& [role, out] : GetParam().outs) outcomes.push_back({{out, "", 0}, beam_grid::kit::roster().name_of(role)});
    EXPECT_EQ(beam_grid::kit::record().agree("", outcomes).value_or(""), GetParam().finding);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BeamsAgreement,
    ::testing::ValuesIn(std::vector<Agreement>{
        Agreement{"all_equal",
                  {{Role::walking, "7\n"}, {Role::lists, "7\n"}, {Role::bit_sets, "7\n"}, {Role::bottom_up, "7\n"}},
                  ""},
        Agreement{
            "one_odd",
            {{Role::walking, "7\n"}, {Role::lists, "7\n"}, {Role::bit_sets, "8\n"}, {Role::bottom_up, "7\n"}},
            "beams-descent-matrix disagrees with beams-descent, beams-descent-guards, beams-loop from output line 1"},
        Agreement{"two_against_two",
                  {{Role::walking, "7\n"}, {Role::lists, "7\n"}, {Role::bit_sets, "8\n"}, {Role::bottom_up, "8\n"}},
                  "beams-descent-matrix, beams-loop disagree with beams-descent, beams-descent-guards from output "
                  "line 1"},
        Agreement{"nothing_printed",
                  {{Role::walking, ""}, {Role::lists, "7\n"}, {Role::bit_sets, "7\n"}, {Role::bottom_up, "7\n"}},
                  "beams-descent disagrees with beams-descent-guards, beams-descent-matrix, beams-loop from output "
                  "line 1"},
        Agreement{"one_solver_missing",
                  {{Role::walking, "7\n"}, {Role::lists, "7\n"}, {Role::bottom_up, "9\n"}},
                  "beams-loop disagrees with beams-descent, beams-descent-guards from output line 1"},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
