// Every instance tiles-maker writes with a bridge count it can place is valid
// in both layouts, and is already in the canonical layout: the recorded runs,
// a table of command lines, and the command lines the generator draws.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kit/validation.hpp"
#include "testing/run_program.hpp"
#include "tiles/kit/kit.hpp"
#include "tiles/testdata/recorded_runs.hpp"

namespace {

using suite::Layout;

// Valid with any whitespace and in the canonical layout, which it already has.
void expect_valid_instance(const std::string& text) {
    const suite::Kit& kit = tiles::kit::record();
    SCOPED_TRACE(testing_suite::escaped(text.substr(0, 300)));
    EXPECT_EQ(suite::verdict_line("-", suite::validate(kit, text, Layout::any_whitespace)), "-: ok");
    ASSERT_EQ(suite::verdict_line("-", suite::validate(kit, text, Layout::canonical)), "-: ok");
    EXPECT_EQ(suite::canonical(kit, text), text);
}

const std::string& maker() { return tiles::kit::roster().name_of(tiles::kit::Role::generator); }

// The output of a run that must succeed.
std::string written_by(const std::vector<std::string>& args) {
    const testing_suite::Run run = testing_suite::run_program(maker(), "", args);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// A recorded run that ends normally writes a grid: valid when its sizes are
// within the task's, otherwise refused at the first size beyond them.
TEST(MakerOutput, RecordedGridsAreValidWithinTheLimits) {
    int within = 0;
    for (const tiles::RecordedRun& run : tiles::recorded_runs()) {
        if (run.status != 0) continue;
        SCOPED_TRACE(run.id);
        std::istringstream first_line(run.out);
        int n = 0, m = 0;
        ASSERT_TRUE(first_line >> n >> m);
        if (n <= 40 && m <= 40) {
            expect_valid_instance(run.out);
            ++within;
            continue;
        }
        const std::string why = n > 40 ? std::to_string(n) + " rows" : std::to_string(m) + " columns";
        const std::string column = n > 40 ? "1" : std::to_string(std::to_string(n).size() + 2);
        EXPECT_EQ(suite::verdict_line("-", suite::validate(tiles::kit::record(), run.out, Layout::canonical)),
                  "-:1:" + column + ": " + why + ", above the limit of 40");
    }
    EXPECT_GT(within, 100);
}

struct CommandLine {
    std::string name;
    std::vector<std::string> args;
};

void PrintTo(const CommandLine& line, std::ostream* os) { *os << line.name; }

class MakerCommandLine : public ::testing::TestWithParam<CommandLine> {};

TEST_P(MakerCommandLine, WritesAValidInstance) { expect_valid_instance(written_by(GetParam().args)); }

INSTANTIATE_TEST_SUITE_P(Table, MakerCommandLine,
                         ::testing::ValuesIn(std::vector<CommandLine>{
                             {"one_bridge", {"a", "1", "2", "1"}},
                             {"readme_example", {"abc", "6", "8", "14"}},
                             {"no_rows", {"f", "0", "5", "0"}},
                             {"no_columns", {"f", "3", "0", "0"}},
                             {"no_cells", {"f", "0", "0", "0"}},
                             {"no_bridges", {"k", "5", "5", "0"}},
                             {"one_long_row", {"row", "1", "40", "10"}},
                             {"one_long_column", {"column", "40", "1", "10"}},
                             {"largest_grid", {"largest", "40", "40", "400"}},
                             {"sizes_with_exponents", {"exponent", "4e1", "0.4e2", "4e2"}},
                         }),
                         [](const auto& info) { return info.param.name; });

// The command lines of the generator's tests, in every size class.
TEST(MakerOutput, DrawnCommandLinesWriteValidInstances) {
    int written = 0;
    for (suite::Size size : {suite::Size::small, suite::Size::medium, suite::Size::large})
        for (int run = 1; run <= 40; ++run) {
            suite::Random random(suite::run_seed(17, run));
            const suite::Test test = tiles::kit::generate(random, size);
            if (!test.writer) continue;
            EXPECT_EQ(test.writer->program, maker());
            expect_valid_instance(written_by(test.writer->args));
            ++written;
        }
    EXPECT_GT(written, 30);
}

}  // namespace
