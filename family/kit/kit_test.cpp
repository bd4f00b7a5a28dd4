// The set family validator on exact cases in both layouts, and the agreement rule on hand-made outcomes.
#include <gtest/gtest.h>

#include "family/kit/kit.hpp"
#include "kit/test_tables.hpp"

namespace {

using suite::Layout;

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

using Row = suite::ValidatorRow;
using suite::both;

class FamilyValidator : public ::testing::TestWithParam<Row> {};

TEST_P(FamilyValidator, Judges) { suite::expect_verdicts(family::kit::record(), GetParam()); }

const std::string refused = "-: ok; family-components will refuse it: 1016 sets, above its limit of 1015";

INSTANTIATE_TEST_SUITE_P(
    Table, FamilyValidator,
    ::testing::ValuesIn(std::vector<Row>{
        Row{"subset_and_equal_pair", "4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n", "-: ok", "-: ok"},
        Row{"no_sets", "0 5\n", "-: ok", "-: ok"},
        Row{"no_sets_no_elements", "0 0\n", "-: ok", "-: ok"},
        Row{"empty_sets", "3 2\n2 1 2\n0\n0\n", "-: ok", "-: ok"},
        Row{"a_member_in_several_sets", "2 1\n1 1\n1 1\n", "-: ok", "-: ok"},
        Row{"count_equal_to_m", "1 3\n3 3 1 2\n", "-: ok", "-: ok"},
        Row{"largest_member", "1 2147483647\n1 2147483647\n", "-: ok", "-: ok"},
        Row{"as_many_sets_as_the_graph_holds", "1015 0\n" + repeated("0\n", 1015), "-: ok", "-: ok"},
        Row{"more_sets_than_the_graph_holds", "1016 0\n" + repeated("0\n", 1016), refused, refused},
        // Layout: any whitespace is valid, the canonical layout is one line per set.
        Row{"tokens_anywhere", "  3\t3\n\n2\n3\n1 1\n3 \n2 3 1\r\n", "-: ok", "-:1:1: expected n, found a blank"},
        Row{"no_final_line_break", "1 2\n1 2", "-: ok", "-:2:4: expected a line break, found the end of the input"},
        Row{"set_over_two_lines", "1 2\n2 1\n2\n", "-: ok", "-:2:4: expected a blank, found a line break"},
        Row{"two_sets_on_a_line", "2 2\n1 1 1 2\n", "-: ok", "-:2:4: expected a line break, found a blank"},
        Row{"two_blanks", "1 2\n1  2\n", "-: ok", "-:2:3: expected a member of set 0, found a blank"},
        Row{"carriage_return", "0 2\r\n", "-: ok", "-:1:4: expected a line break, found a carriage return"},
        Row{"plus_sign", "+1 2\n0\n", "-: ok", "-:1:1: expected n written plainly, found '+1'"},
        Row{"leading_zero", "1 2\n1 02\n", "-: ok", "-:2:3: expected a member of set 0 written plainly, found '02'"},
        Row{"empty_line_after", "0 0\n\n", "-: ok", "-:2:1: text after the test: a line break"},
        // Sizes and counts.
        Row{"empty", "", "-:1:1: the input ends before n", "-:1:1: the input ends before n"},
        Row{"no_m", "3", "-:1:2: the input ends before m", "-:1:2: expected a blank, found the end of the input"},
        Row{"negative_n", "-1 3\n", "-:1:1: n is -1, below the lowest of 0", "-:1:1: n is -1, below the lowest of 0"},
        Row{"negative_m", "2 -5\n1 3\n2 3 4\n", "-:1:3: m is -5, below the lowest of 0",
            "-:1:3: m is -5, below the lowest of 0"},
        Row{"n_beyond_32_bits", "2147483648 1\n", "-:1:1: n is 2147483648, beyond 32 bits",
            "-:1:1: n is 2147483648, beyond 32 bits"},
        Row{"negative_count", "2 3\n1 1\n-1\n", "-:3:1: the count of set 1 is -1, below the lowest of 0",
            "-:3:1: the count of set 1 is -1, below the lowest of 0"},
        Row{"count_above_m", "1 2\n3 1 2 3\n", "-:2:1: the count of set 0 is 3, above m = 2",
            "-:2:1: the count of set 0 is 3, above m = 2"},
        Row{"member_without_elements", "1 0\n1 5\n", "-:2:1: the count of set 0 is 1, above m = 0",
            "-:2:1: the count of set 0 is 1, above m = 0"},
        Row{"sets_missing", "3 2\n1 1\n", "-:3:1: the input ends before the count of set 1",
            "-:3:1: the input ends before the count of set 1"},
        // Members: in 1 to m, distinct within their set.
        Row{"member_above_m", "2 3\n1 1\n2 2 4\n", "-:3:5: set 1 has member 4 outside 1 to 3",
            "-:3:5: set 1 has member 4 outside 1 to 3"},
        Row{"member_zero", "1 3\n1 0\n", "-:2:3: set 0 has member 0 outside 1 to 3",
            "-:2:3: set 0 has member 0 outside 1 to 3"},
        Row{"lowest_member", "1 3\n1 -2147483648\n", "-:2:3: set 0 has member -2147483648 outside 1 to 3",
            "-:2:3: set 0 has member -2147483648 outside 1 to 3"},
        Row{"repeated_member", "2 3\n3 1 1 2\n2 2 1\n", "-:2:5: set 0 has member 1 twice",
            "-:2:5: set 0 has member 1 twice"},
        Row{"member_not_a_number", "1 3\n2 1 x\n", "-:2:5: expected a member of set 0, found 'x'",
            "-:2:5: expected a member of set 0, found 'x'"},
        Row{"member_beyond_32_bits", "1 3\n1 99999999999\n", "-:2:3: a member of set 0 is 99999999999, beyond 32 bits",
            "-:2:3: a member of set 0 is 99999999999, beyond 32 bits"},
        Row{"members_missing", "2 3\n1 1\n3 1 2", "-:3:6: the input ends before a member of set 1",
            "-:3:6: expected a blank, found the end of the input"},
        // A count the input does not hold is read member by member, never reserved.
        Row{"count_beyond_input", "1 2147483647\n2147483647 1 2\n", "-:3:1: the input ends before a member of set 0",
            "-:2:15: expected a blank, found a line break"},
        Row{"sets_beyond_input", "2147483647 0\n0\n0\n", "-:4:1: the input ends before the count of set 2",
            "-:4:1: the input ends before the count of set 2"},
        Row{"text_after_the_test", "1 1\n1 1\nrest", "-:3:1: text after the test: 'rest'",
            "-:3:1: text after the test: 'rest'"},
        Row{"binary_bytes", "1 2\n\x01\xff\n", "-:2:1: expected the count of set 0, found '\\x01\\xFF'",
            "-:2:1: expected the count of set 0, found '\\x01\\xFF'"},
    }),
    [](const auto& info) { return info.param.name; });

// The outputs of the solvers that ran, by name; the others were left out.
std::string finding_of(const std::vector<std::pair<std::string, std::string>>& outputs) {
    std::vector<suite::Outcome> outcomes;
    for (const auto& [program, out] : outputs) outcomes.push_back({{out, "", 0}, program});
    return family::kit::record().agree("", outcomes).value_or("");
}

TEST(FamilyAgreement, AsksForIdenticalOutputsFromTheSolversThatRan) {
    EXPECT_EQ(finding_of({{"family-matrix", "1\n3\n"},
                          {"family-components", "1\n3\n"},
                          {"family-ordered", "1\n3\n"},
                          {"family-hashed", "1\n3\n"}}),
              "");
    EXPECT_EQ(finding_of({{"family-matrix", "0\n"}, {"family-ordered", "0\n"}, {"family-hashed", "0\n"}}), "");
    EXPECT_EQ(finding_of({{"family-matrix", "1\n3\n"},
                          {"family-components", "1\n3\n"},
                          {"family-ordered", "1\n3\n"},
                          {"family-hashed", "3\n"}}),
              "family-hashed disagrees with family-matrix, family-components, family-ordered from output line 1");
    EXPECT_EQ(finding_of({{"family-matrix", "0\n2\n"}, {"family-ordered", "0\n"}, {"family-hashed", "0\n2\n"}}),
              "family-ordered disagrees with family-matrix, family-hashed from output line 2");
}

}  // namespace
