// The beam grid validator on exact cases, with any whitespace and in the
// canonical layout, and the kit's agreement rule.
#include <gtest/gtest.h>

#include "beams/kit/kit.hpp"
#include "kit/test_tables.hpp"

namespace {

using beam_grid::kit::Role;

using Row = suite::ValidatorRow;
using suite::both;

class BeamsValidator : public ::testing::TestWithParam<Row> {};

// Each row is judged twice, with any whitespace and in the canonical layout, and carries a verdict
// for each.
TEST_P(BeamsValidator, Judges) { suite::expect_verdicts(beam_grid::kit::record(), GetParam()); }

// `place` is the line and column where the column count starts, since the shape can be judged only
// once both sizes are known: 1:3 after "6 ", 1:12 after the ten digits and blank of "2000000000 ".
std::string does_not_fit(const std::string& place, const std::string& rows, const std::string& columns) {
    return "-:" + place + ": a grid of " + rows + " rows and " + columns +
           " columns fits neither 5 rows and 4 columns nor 4 rows and 5 columns";
}

const std::string ones_4x4 = "1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n";

// A Row gives the verdict for any whitespace first, then the one for the canonical layout; both()
// is for inputs where the two agree. Positions count from 1, so in "1 2 2 3 1 2" the blank that
// should be a line break is at 1:4. The validator is stricter than the solvers: negative sizes,
// and 2147483647 rows beside 0 columns, are refused here, while the solvers print 0 for them.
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
        Row{"no_final_line_break", "1 1\n7\n1 2", "-: ok", "-:3:4: expected a line break, found the end of the input"},
        both("negative_rows", "-1 2\n", "-:1:1: the row count is -1, below the lowest of 0"),
        both("negative_columns", "2 -1\n", "-:1:3: the column count is -1, below the lowest of 0"),
        both("six_rows", "6 1\n1\n1\n1\n1\n1\n1\n1 2\n", does_not_fit("1:3", "6", "1")),
        both("six_columns", "1 6\n1 1 1 1 1 1\n1 2\n", does_not_fit("1:3", "1", "6")),
        both("five_rows_of_five", "5 5\n", does_not_fit("1:3", "5", "5")),
        both("no_rows_of_six", "0 6\n1 2\n", does_not_fit("1:3", "0", "6")),
        // A claimed size is judged before anything is read by it.
        both("two_billion_rows", "2000000000 4\n", does_not_fit("1:12", "2000000000", "4")),
        both("huge_beside_zero", "2147483647 0\n1 2\n", does_not_fit("1:12", "2147483647", "0")),
        both("value_beyond_32_bits", "2 2\n1 2\n3 -2147483649\n1 2\n",
             "-:3:3: the value in row 2, column 2 is -2147483649, beyond 32 bits"),
        both("value_not_a_number", "2 2\n1 2\n3 x\n1 2\n", "-:3:3: expected the value in row 2, column 2, found 'x'"),
        Row{"value_glued_to_text", "1 2\n2 3x\n1 2\n", "-:2:4: expected the lower length bound, found 'x'",
            "-:2:4: expected a line break, found 'x'"},
        both("stop_beyond_32_bits", "1 1\n7\n1 9999999999\n",
             "-:3:3: the stopping length is 9999999999, beyond 32 bits"),
        Row{"ends_in_the_grid", "3 3\n1\n", "-:3:1: the input ends before the value in row 1, column 2",
            "-:2:2: expected a blank, found a line break"},
        Row{"no_stopping_length", "1 1\n7\n1\n", "-:4:1: the input ends before the stopping length",
            "-:3:2: expected a blank, found a line break"},
        both("a_number_after", "1 1\n7\n1 2\n3\n", "-:4:1: text after the test: '3'"),
    }),
    [](const auto& info) { return info.param.name; });

// The canonical text has to pass the strict layout above, where a grid of 3 rows and no columns
// needs three empty lines before its bounds.
TEST(BeamsCanonical, WritesALinePerRowEvenWithoutColumns) {
    const suite::Kit& kit = beam_grid::kit::record();
    EXPECT_EQ(suite::canonical(kit, "1 2 2 3 1 2"), "1 2\n2 3\n1 2\n");
    // Tabs, vertical tabs, form feeds and carriage returns all separate numbers here, and the
    // numbers themselves are rewritten: +1 becomes 1, -0 becomes 0 and 04 becomes 4. The checker,
    // by contrast, refuses such spellings in an output.
    EXPECT_EQ(suite::canonical(kit, "\n2\t2\n+1\v-0\f3\r\n04 -2147483648 2147483647  "),
              "2 2\n1 0\n3 4\n-2147483648 2147483647\n");
    EXPECT_EQ(suite::canonical(kit, "3\t0 1 1"), "3 0\n\n\n\n1 1\n");
    // Without rows there are no row lines at all, so the bounds follow the sizes directly, even
    // with 5 columns.
    EXPECT_EQ(suite::canonical(kit, "0 5 7 8"), "0 5\n7 8\n");
}

// The rule is identical_outputs (kit/kit_test.cpp), on the solvers that ran.
TEST(BeamsAgreement, AsksForIdenticalOutputs) {
    // Outputs are keyed by role, and the bit_sets solver is left out on purpose: the rule must
    // compare the three that ran and not report the absent one. The finding uses the roster's
    // program names, setting the one that printed 9 against the two that printed 7.
    const suite::AgreementRow<Role> row{
        .name = "one_solver_missing",
        .outs = {{Role::walking, "7\n"}, {Role::lists, "7\n"}, {Role::bottom_up, "9\n"}},
        .finding = "beams-loop disagrees with beams-descent, beams-descent-guards from output line 1",
    };
    EXPECT_EQ(suite::finding_on(beam_grid::kit::record(), "", row, beam_grid::kit::roster()), row.finding);
}

}  // namespace
