// tiles-maker end to end: the recorded reference runs byte for byte, the
// command lines whose bridges can never all be placed, and arguments outside
// what a grid can be made of.

#include "testing/run_program.hpp"
#include "tiles/kit/kit.hpp"
#include "tiles/testdata/recorded_runs.hpp"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

using testing_suite::Case;

namespace {

// Runs the generator as a separate process and compares its standard output, standard error and
// exit status with expected values. Recorded runs become one parameterised test per group, while
// the literal tables become one test per case, both through expect_case. The stuck runs are
// matched by pattern instead, because their records hold only part of the expected message. The
// program name comes from maker() throughout.
const std::string& maker() { return tiles::kit::roster().name_of(tiles::kit::Role::generator); }

// GoogleTest accepts only letters, digits and underscores in a parameter's name and rejects
// duplicates, so groups must still differ after this: "a-b" and "a b" would both become "a_b". The
// cast to unsigned char is needed because isalnum is undefined for negative char values.
std::string test_name(std::string text) {
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return text;
}

// The recorded runs of one group, as cases.
std::vector<Case> reference_runs(const std::string& group) {
    std::vector<Case> cases;
    // recorded_runs() reads and parses the file again on each call, so nothing is shared between
    // tests.
    for (const tiles::RecordedRun& run : tiles::recorded_runs())
        if (run.group == group) cases.push_back(Case{run.id, "", run.out, run.err, run.status, run.args});
    return cases;
}

// Keeps the order of first appearance: runs of groups A, B, A give A, B. A repeated group would
// register two tests under one name.
std::vector<std::string> reference_groups() {
    std::vector<std::string> groups;
    for (const tiles::RecordedRun& run : tiles::recorded_runs())
        if (std::find(groups.begin(), groups.end(), run.group) == groups.end()) groups.push_back(run.group);
    return groups;
}

}  // namespace

// Every recorded run of one group, as separate processes.
class MakerReference : public ::testing::TestWithParam<std::string> {};

TEST_P(MakerReference, WritesTheRecordedBytes) {
    const auto cases = reference_runs(GetParam());
    // Without this check an empty group would pass without starting a single process.
    ASSERT_FALSE(cases.empty());
    for (const Case& c : cases) testing_suite::expect_case(maker(), c);
}

INSTANTIATE_TEST_SUITE_P(Vectors, MakerReference, ::testing::ValuesIn(reference_groups()),
                         [](const auto& info) { return test_name(info.param); });

// group, args, "stuck with L bridges left (n=N m=M)". The first line is
// written before the bridges are placed; the grid lines never are.
TEST(MakerStuck, FailsWithTheBridgesLeft) {
    // regex_match must cover the whole field. Capture 1 is the number of bridges left, 2 the rows
    // and 3 the columns.
    const std::regex why(R"(stuck with (\d+) bridges left \(n=(\d+) m=(\d+)\))");
    const auto lines = tiles::records("never-finishing.tsv");
    ASSERT_FALSE(lines.empty());
    for (const auto& f : lines) {
        SCOPED_TRACE(f.at(0) + " " + f.at(1));
        std::smatch found;
        ASSERT_TRUE(std::regex_match(f.at(2), found, why)) << f.at(2);
        const auto run = testing_suite::run_program(maker(), "", tiles::arguments(f.at(1)));
        // A record with n=2 m=3 expects exactly "2 3" and a newline, so any grid line written as
        // well fails the test.
        EXPECT_EQ(run.out, found[2].str() + " " + found[3].str() + "\n");
        // The record gives the bridges left but not the total, so the total is accepted as any run
        // of digits.
        const std::regex message(
            "FAIL " + found[1].str() +
            " of \\d+ bridges cannot be placed: no empty cell is next to a cell with fewer than 8 bridges\n");
        EXPECT_TRUE(std::regex_match(run.err, message)) << testing_suite::escaped(run.err);
        EXPECT_EQ(run.status, 3);
    }
}

// random_t::next reports this when its count is not positive. The two-ended draw passes to - from
// + 1, so a range from 0 to -1 has count 0 and ends here. quit_fail adds the "FAIL " prefix and
// the newline.
const std::string empty_range = "FAIL random_t::next(long long n): n must be positive\n";

class MakerOutside : public ::testing::TestWithParam<Case> {};

TEST_P(MakerOutside, FailsThroughTestlibsPath) { testing_suite::expect_case(maker(), GetParam()); }

// Every case expects the size line even though the run fails. The bridges left also show how many
// were placed: 28 - 11 = 17 for the empty command line, and 2147483647 - 2147483638 = 9 on the 3
// by 4 grid. A single cell has no neighbour, so its one bridge stays unplaced.
INSTANTIATE_TEST_SUITE_P(
    Table, MakerOutside,
    ::testing::ValuesIn(std::vector<Case>{
        // The seed of an empty command line draws 2 rows, 15 columns and 28 bridges.
        Case{"no_arguments", "", "2 15\n",
             "FAIL 11 of 28 bridges cannot be placed: no empty cell is next to a cell with fewer than 8 bridges\n", 3},
        Case{"one_cell",
             "",
             "1 1\n",
             "FAIL 1 of 1 bridges cannot be placed: no empty cell is next to a cell with fewer than 8 bridges\n",
             3,
             {"s", "1", "1", "1"}},
        Case{"most_bridges",
             "",
             "3 4\n",
             "FAIL 2147483638 of 2147483647 bridges cannot be placed: no empty cell is next to a cell with fewer than "
             "8 bridges\n",
             3,
             {"s", "3", "4", "2147483647"}},
        Case{"negative_sizes",
             "",
             "-1 -1\n",
             "FAIL cannot create a grid of -1 rows and -1 columns\n",
             3,
             {"s", "-1", "-1"}},
        Case{"negative_columns",
             "",
             "2 -3\n",
             "FAIL cannot create a grid of 2 rows and -3 columns\n",
             3,
             {"s", "2", "-3", "0"}},
        Case{"lowest_sizes",
             "",
             "-2147483648 -2147483648\n",
             "FAIL cannot create a grid of -2147483648 rows and -2147483648 columns\n",
             3,
             {"s", "-2147483648", "-2147483648"}},
        Case{"negative_rows_drawn_k", "", "-1 5\n", empty_range, 3, {"s", "-1", "5"}},
        Case{"negative_columns_drawn_k", "", "5 -1\n", empty_range, 3, {"s", "5", "-1"}},
        Case{"negative_k", "", "3 3\n", "FAIL the bridge count -1 is negative\n", 3, {"s", "3", "3", "-1"}},
        Case{"lowest_k",
             "",
             "1 1\n",
             "FAIL the bridge count -2147483648 is negative\n",
             3,
             {"s", "1", "1", "-2147483648"}},
        Case{"negative_k_no_columns", "", "4 0\n", empty_range, 3, {"s", "4", "0", "-1"}},
    }),
    [](const auto& info) { return info.param.name; });

// A suite of its own lets these cases be skipped without skipping the rest of the table; the Case
// parameter is inherited.
class MakerBeyondMemory : public MakerOutside {};

TEST_P(MakerBeyondMemory, FailsThroughTestlibsPath) {
    // Has to come before the run: AddressSanitizer by default aborts on an oversized allocation,
    // so the expected message would not appear.
    SKIP_IN_SANITIZER_BUILD();
    testing_suite::expect_case(maker(), GetParam());
}

// The sizes multiply to 10^12 and about 4.6 * 10^18 cells. Both products exceed a 32-bit int, so
// the cell count has to be computed in a wider type. The second case asks for 0 bridges, so its
// failure cannot come from placing them.
INSTANTIATE_TEST_SUITE_P(Table, MakerBeyondMemory,
                         ::testing::ValuesIn(std::vector<Case>{
                             Case{"beyond_memory",
                                  "",
                                  "1000000 1000000\n",
                                  "FAIL not enough memory for a grid of 1000000 rows and 1000000 columns\n",
                                  3,
                                  {"s", "1000000", "1000000", "1"}},
                             Case{"beyond_a_vector",
                                  "",
                                  "2147483647 2147483647\n",
                                  "FAIL not enough memory for a grid of 2147483647 rows and 2147483647 columns\n",
                                  3,
                                  {"s", "2147483647", "2147483647", "0"}},
                         }),
                         [](const auto& info) { return info.param.name; });
