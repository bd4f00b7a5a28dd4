// The set family validator on exact cases in both layouts, and the kit's agreement rule.
#include <gtest/gtest.h>

#include "family/kit/kit.hpp"
#include "kit/test_tables.hpp"

namespace {

using family::kit::Role;

// Checks the validator's exact verdicts, position included, and then the rule by which the
// solvers' outputs are compared. Each table row names an input and its expected verdict in the
// free layout and in the canonical one, and one parameterised test runs them all through the kit's
// record. This helper builds the long inputs at the limit on sets; a count of zero or less gives
// an empty string.
std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

using Row = suite::ValidatorRow;
using suite::both;

// Holds no state: it gives the parameterised suite its name and its row type.
class FamilyValidator : public ::testing::TestWithParam<Row> {};

TEST_P(FamilyValidator, Judges) { suite::expect_verdicts(family::kit::record(), GetParam()); }

// The verdict still begins with ok, since too many sets for one solver does not make the test
// invalid. The numbers are written out, so a change of components_limit must be carried over here
// and to the rows of 1015 and 1016 sets.
const std::string refused = "-: ok; family-components will refuse it: 1016 sets, above its limit of 1015";

// A row made by both() expects one verdict in either layout; a Row gives the free layout's verdict
// first, then the canonical one's. They part where whitespace is at fault: in count_beyond_input
// the free layout reads on past the line break and fails at 3:1, where the input ends, while the
// canonical one stops at 2:15, right after the second member. The row names become test names, so
// they must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, FamilyValidator,
    ::testing::ValuesIn(std::vector<Row>{
        both("subset_and_equal_pair", "4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n", "-: ok"),
        both("no_sets", "0 5\n", "-: ok"),
        both("no_sets_no_elements", "0 0\n", "-: ok"),
        both("empty_sets", "3 2\n2 1 2\n0\n0\n", "-: ok"),
        both("a_member_in_several_sets", "2 1\n1 1\n1 1\n", "-: ok"),
        both("count_equal_to_m", "1 3\n3 3 1 2\n", "-: ok"),
        both("largest_member", "1 2147483647\n1 2147483647\n", "-: ok"),
        both("as_many_sets_as_the_graph_holds", "1015 0\n" + repeated("0\n", 1015), "-: ok"),
        both("more_sets_than_the_graph_holds", "1016 0\n" + repeated("0\n", 1016), refused),
        // Layout: any whitespace is valid, the canonical layout is one line per set.
        Row{"tokens_anywhere", "  3\t3\n\n2\n3\n1 1\n3 \n2 3 1\r\n", "-: ok", "-:1:1: expected n, found a blank"},
        Row{"no_final_line_break", "1 2\n1 2", "-: ok", "-:2:4: expected a line break, found the end of the input"},
        Row{"set_over_two_lines", "1 2\n2 1\n2\n", "-: ok", "-:2:4: expected a blank, found a line break"},
        Row{"two_sets_on_a_line", "2 2\n1 1 1 2\n", "-: ok", "-:2:4: expected a line break, found a blank"},
        // Sizes and counts.
        Row{"no_m", "3", "-:1:2: the input ends before m", "-:1:2: expected a blank, found the end of the input"},
        both("negative_n", "-1 3\n", "-:1:1: n is -1, below the lowest of 0"),
        both("negative_m", "2 -5\n1 3\n2 3 4\n", "-:1:3: m is -5, below the lowest of 0"),
        both("negative_count", "2 3\n1 1\n-1\n", "-:3:1: the count of set 1 is -1, below the lowest of 0"),
        both("count_above_m", "1 2\n3 1 2 3\n", "-:2:1: the count of set 0 is 3, above m = 2"),
        both("member_without_elements", "1 0\n1 5\n", "-:2:1: the count of set 0 is 1, above m = 0"),
        both("sets_missing", "3 2\n1 1\n", "-:3:1: the input ends before the count of set 1"),
        // Members: in 1 to m, distinct within their set.
        both("member_above_m", "2 3\n1 1\n2 2 4\n", "-:3:5: set 1 has member 4 outside 1 to 3"),
        both("member_zero", "1 3\n1 0\n", "-:2:3: set 0 has member 0 outside 1 to 3"),
        both("lowest_member", "1 3\n1 -2147483648\n", "-:2:3: set 0 has member -2147483648 outside 1 to 3"),
        both("repeated_member", "2 3\n3 1 1 2\n2 2 1\n", "-:2:5: set 0 has member 1 twice"),
        both("member_not_a_number", "1 3\n2 1 x\n", "-:2:5: expected a member of set 0, found 'x'"),
        both("member_beyond_32_bits", "1 3\n1 99999999999\n",
             "-:2:3: a member of set 0 is 99999999999, beyond 32 bits"),
        Row{"members_missing", "2 3\n1 1\n3 1 2", "-:3:6: the input ends before a member of set 1",
            "-:3:6: expected a blank, found the end of the input"},
        // A count the input does not hold is read member by member, never reserved.
        Row{"count_beyond_input", "1 2147483647\n2147483647 1 2\n", "-:3:1: the input ends before a member of set 0",
            "-:2:15: expected a blank, found a line break"},
        both("sets_beyond_input", "2147483647 0\n0\n0\n", "-:4:1: the input ends before the count of set 2"),
        both("text_after_the_test", "1 1\n1 1\nrest", "-:3:1: text after the test: 'rest'"),
    }),
    [](const auto& info) { return info.param.name; });

// The rule is identical_outputs (kit/kit_test.cpp), on the solvers that ran.
TEST(FamilyAgreement, AsksForIdenticalOutputs) {
    const suite::AgreementRow<Role> row{
        .name = "components_left_out",
        .outs = {{Role::matrix, "0\n2\n"}, {Role::ordered, "0\n"}, {Role::hashed, "0\n2\n"}},
        .finding = "family-ordered disagrees with family-matrix, family-hashed from output line 2",
    };
    // The row speaks of roles and the finding of programs, so the roster is passed along to name
    // them.
    EXPECT_EQ(suite::finding_on(family::kit::record(), "", row, family::kit::roster()), row.finding);
}

}  // namespace
