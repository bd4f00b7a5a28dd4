// The four solvers on exact cases: answers within the task, and what each
// prints outside it (errors, repeated members, members beyond m, memory).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "family/kit/kit.hpp"
#include "testing/run_program.hpp"

using testing_suite::Case;

namespace {

using family::kit::Pair;
using family::kit::Role;

const std::vector<std::string> all = family::kit::roster().names();
const std::vector<std::string> counting = family::kit::roster().names_with(family::kit::roles_of(Pair::counting));
const std::vector<std::string> containers = family::kit::roster().names_with(family::kit::roles_of(Pair::containers));

std::vector<std::string> only(Role role) { return {family::kit::roster().name_of(role)}; }

std::vector<std::string> all_but(Role role) {
    std::vector<std::string> others = all;
    others.erase(std::find(others.begin(), others.end(), family::kit::roster().name_of(role)));
    return others;
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// One input, the programs it is run against and what each of them answers;
// an error is the part after "<program>: error: ".
struct Row {
    std::string name;
    std::vector<std::string> programs;
    std::string input;
    std::string out;
    std::string error = "";
};

const std::vector<Row> rows = {
    {"no_sets", all, "0 5\n", ""},
    {"no_sets_no_elements", all, "0 0", ""},
    {"subset_and_equal_pair", all, "4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n", "1\n3\n"},
    {"overlap_without_containment", all, "2 3\n2 1 2\n2 2 3\n", "0\n1\n"},
    {"equal_sets_only", all, "3 2\n2 1 2\n2 2 1\n2 1 2\n", "0\n"},
    {"first_empty_set_alone", all, "3 2\n2 1 2\n0\n0\n", "1\n"},
    {"equal_pair_above_superset", all, "3 2\n2 1 2\n1 1\n1 1\n", "1\n"},
    {"tokens_anywhere", all, "  3\t3\n\n2\n3\n1 1\n3 \n2 3 1\r\n", "1\n"},
    {"subset_after_superset", all, "3 5\n4 1 2 3 4\n1 5\n2 4 3\n", "1\n2\n"},
    {"input_after_last_set_is_not_read", all, "1 1\n1 1\nrest", "0\n"},
    // A repeated member: the counting solvers take k as the size, the
    // containers hold the distinct members.
    {"repeated_member", counting, "2 2\n3 1 1 2\n2 2 1\n", "1\n"},
    {"repeated_member", containers, "2 2\n3 1 1 2\n2 2 1\n", "0\n"},
    // Members outside 1 to m: the counting solvers index a table by them.
    {"members_beyond_m", containers, "2 0\n1 5\n2 5 7\n", "0\n"},
    {"members_beyond_m", counting, "2 0\n1 5\n2 5 7\n", "", "set 0 has member 5 outside 1 to 0"},
    {"member_zero", containers, "2 3\n1 0\n2 0 1\n", "0\n"},
    {"member_zero", counting, "2 3\n1 0\n2 0 1\n", "", "set 0 has member 0 outside 1 to 3"},
    {"member_above_m_later", counting, "2 3\n1 1\n2 2 4\n", "", "set 1 has member 4 outside 1 to 3"},
    // x - 1 wraps: the lowest and the highest number stay two members.
    {"extreme_members", containers, "3 1\n1 -2147483648\n1 2147483647\n2 2147483647 -2147483648\n", "0\n1\n"},
    {"extreme_members", counting, "3 1\n1 -2147483648\n1 2147483647\n", "",
     "set 0 has member -2147483648 outside 1 to 1"},
    {"negative_m", containers, "2 -5\n1 3\n2 3 4\n", "0\n"},
    {"negative_m", counting, "2 -5\n1 3\n2 3 4\n", "", "m = -5 is negative"},
    {"negative_n", all, "-1 3\n", "", "n = -1 is negative"},
    {"lowest_n", all, "-2147483648 3\n", "", "n = -2147483648 is negative"},
    {"negative_count", all, "2 3\n1 1\n-1\n", "", "the count of set 1 is negative: -1"},
    {"empty_input", all, "", "", "n is missing or not a 32-bit integer"},
    {"no_m", all, "3", "", "m is missing or not a 32-bit integer"},
    {"n_beyond_int", all, "2147483648 1\n", "", "n is missing or not a 32-bit integer"},
    {"sets_missing", all, "3 2\n1 1\n", "", "the count of set 1 is missing or not a 32-bit integer"},
    {"members_missing", all, "2 3\n1 1\n3 1 2", "", "set 1: member 3 of 3 is missing or not a 32-bit integer"},
    {"member_not_a_number", all, "1 3\n2 1 x\n", "", "set 0: member 2 of 2 is missing or not a 32-bit integer"},
    {"member_beyond_int", all, "1 3\n1 99999999999\n", "", "set 0: member 1 of 1 is missing or not a 32-bit integer"},
    {"count_beyond_input", all, "1 3\n2147483647 1 2\n", "",
     "set 0: member 3 of 2147483647 is missing or not a 32-bit integer"},
    // The graph has room for 1015 sets; the other solvers take more.
    {"more_sets_than_graph", only(Role::components), "1016 1\n", "", "n = 1016 exceeds the 1015 sets the graph holds"},
    {"more_sets_than_graph", all_but(Role::components), "1016 1\n" + repeated("1 1\n", 1016), "0\n"},
    // Sets come into being as they are read: a count of sets far beyond the
    // input ends at the first set missing, not for want of memory.
    {"claimed_sets_beyond_input", all_but(Role::components), "2147483647 0\n0\n0\n", "",
     "the count of set 2 is missing or not a 32-bit integer"},
    {"claimed_sets_beyond_input", only(Role::components), "2147483647 0\n0\n0\n", "",
     "n = 2147483647 exceeds the 1015 sets the graph holds"},
};

// Tables no memory can hold.
const std::vector<Row> beyond_memory = {
    {"membership_table_too_large", counting, "1000 2000000000\n", "",
     "cannot allocate the membership table of 1000 by 2000000000 integers"},
    // A million empty sets fit, but their intersection table does not.
    {"intersection_table_too_large", only(Role::matrix), "1000000 0\n" + repeated("0\n", 1000000), "",
     "cannot allocate the intersection table of 1000000 by 1000000 integers"},
};

std::vector<std::pair<std::string, Case>> cases(const std::vector<Row>& table) {
    std::vector<std::pair<std::string, Case>> result;
    for (const Row& row : table)
        for (const std::string& program : row.programs) {
            std::string name = row.name + "_" + program;
            for (char& c : name)
                if (c == '-') c = '_';
            const bool failing = !row.error.empty();
            result.push_back(
                {program, Case{name, row.input, row.out, failing ? testing_suite::error_line(program, row.error) : "",
                               failing ? 1 : 0}});
        }
    return result;
}

class Family : public ::testing::TestWithParam<std::pair<std::string, Case>> {};

TEST_P(Family, PrintsExactly) { testing_suite::expect_case(GetParam().first, GetParam().second); }

INSTANTIATE_TEST_SUITE_P(Table, Family, ::testing::ValuesIn(cases(rows)),
                         [](const auto& info) { return info.param.second.name; });

class FamilyBeyondMemory : public Family {};

TEST_P(FamilyBeyondMemory, PrintsExactly) {
    SKIP_IN_SANITIZER_BUILD();
    testing_suite::expect_case(GetParam().first, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Table, FamilyBeyondMemory, ::testing::ValuesIn(cases(beyond_memory)),
                         [](const auto& info) { return info.param.second.name; });

}  // namespace
