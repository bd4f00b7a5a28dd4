// The tape kit: its validator on exact cases in both layouts, its agreement
// rule, and what its generator promises the cross-checks.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/test_tables.hpp"
#include "tape/kit/kit.hpp"

namespace {

using namespace std::string_literals;
using tape::kit::Role;

using Row = suite::ValidatorRow;
using suite::both;

// Empty on purpose: it only carries the row type, so that each table row runs as a test of its
// own.
class TapeValidator : public ::testing::TestWithParam<Row> {};

TEST_P(TapeValidator, Judges) { suite::expect_verdicts(tape::kit::record(), GetParam()); }

// A script of `count` commands with one comment at its end.
std::string commands(std::int64_t count) { return std::string(static_cast<std::size_t>(count), '+') + " x"; }
// L counts the comment too: for commands(capacity) it is 1000015 + 2 = 1000017, so the whole line
// is in use.
std::string test_of(const std::string& script) { return std::to_string(script.size()) + "\n" + script + "\n"; }

const std::int64_t capacity = tape::kit::command_capacity;

// A Row holds two verdicts, the first for input whose whitespace is free, the second for the
// strict layout with L and the script on lines of their own; both() expects the same verdict
// twice. The numbers after "-:" are line and column. In short_L_hides_capacity the line has one
// command too many, but its first L characters hold exactly the capacity, so it passes.
INSTANTIATE_TEST_SUITE_P(
    Table, TapeValidator,
    ::testing::ValuesIn(std::vector<Row>{
        both("plain", "7\n+[->+<]\n", "-: ok"),
        Row{"script_on_the_line_of_length", "7 +[->+<]\n", "-: ok", "-:1:2: expected a line break, found a blank"},
        Row{"whitespace_lines_before_script", "3\n\n \t\n+-+\n", "-: ok",
            "-:2:1: expected the script line, found a line break"},
        Row{"no_final_line_break", "3\n+-+", "-: ok", "-:2:4: expected a line break, found the end of the input"},
        Row{"line_ended_by_carriage_return", "4\r\n+++\r\n", "-: ok",
            "-:1:2: expected a line break, found a carriage return"},
        both("carriage_return_as_text", "4\n+++\r\n", "-: ok"),
        both("short_L", "3\n+[-x>+<]\n", "-: ok"),
        both("zero_L", "0\n+++\n", "-: ok"),
        both("open_left_open", "5\n[x[y]\n", "-: ok"),
        both("any_bytes_as_text", "7\n+\0\xe9\x01\t\xff-\n"s, "-: ok"),
        both("short_L_hides_bad_close", "2\n+-]\n", "-: ok"),
        both("short_L_hides_capacity", std::to_string(capacity) + "\n" + commands(capacity + 1) + "\n", "-: ok"),
        both("full_capacity", test_of(commands(capacity)), "-: ok"),
        both("later_lines", "3\n+-+\n]]]\n", "-:3:1: text after the test: ']]]'"),
        both("negative_L", "-4\n+++\n", "-:1:1: the length L is -4, below the lowest of 0"),
        both("no_script_line", "5\n", "-:2:1: the input ends before the script line"),
        Row{"only_whitespace_after_L", "5\n \n\t\n", "-:4:1: the input ends before the script line",
            "-:2:1: expected the script line, found a blank"},
        Row{"L_beyond_line", "10 +[-]\n", "-:1:4: the script line has 4 characters, fewer than the length L of 10",
            "-:1:3: expected a line break, found a blank"},
        both("L_beyond_line_before_more_lines", "6\n+[-]\n+\n",
             "-:2:1: the script line has 4 characters, fewer than the length L of 6"),
        both("text_before_first_command", "3\nx++\n", "-:2:1: the script line starts with 'x', not a command"),
        both("byte_before_first_command", "3\n\xff++\n", "-:2:1: the script line starts with byte 0xFF, not a command"),
        both("first_character_counts_whatever_L", "0\n#+\n", "-:2:1: the script line starts with '#', not a command"),
        both("close_first", "1\n]\n", "-:2:1: ']' at character 1 of the script line closes no '['"),
        both("close_after_text", "5\n+ a ]\n", "-:2:1: ']' at character 5 of the script line closes no '['"),
        both("close_after_pair", "3\n[]]\n", "-:2:1: ']' at character 3 of the script line closes no '['"),
        both("over_capacity", test_of(commands(capacity + 1)),
             "-:2:1: the script holds more than 1000015 commands among its first L characters"),
    }),
    [](const auto& info) { return info.param.name; });

// The rule is identical_outputs (kit/kit_test.cpp): a formatter's output is
// its layout, to the final line break.
TEST(TapeAgreement, AsksForIdenticalOutputs) {
    // The two outputs differ in nothing but the last line break, which must be enough for a
    // finding.
    const suite::AgreementRow<Role> row{
        .name = "final_line_break_differs",
        .outs = {{Role::untied, "0 +[->+<]"}, {Role::synced, "0 +[->+<]\n"}},
        .finding = "tape-synced disagrees with tape-fast from output line 1",
    };
    EXPECT_EQ(suite::finding_on(tape::kit::record(), "7\n+[->+<]\n", row, tape::kit::roster()), row.finding);
}

// The deepest nesting of a script, or -1 when a ']' closes no '['.
int deepest(const std::string& script) {
    int depth = 0, most = 0;
    for (char c : script) {
        // An unclosed '[' is fine and simply leaves the depth above zero: "[[]" gives 2.
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        if (depth < 0) return -1;
        most = std::max(most, depth);
    }
    return most;
}

TEST(TapeScripts, KeepTheirShape) {
    // The shapes run from a single command to a depth limit of 5000 that 5000 commands cannot
    // exceed. The text chance covers none at all as well as text after each command.
    const std::vector<tape::kit::ScriptShape> shapes = {
        {1, 1, 0}, {50, 1, 0}, {300, 3, 100}, {2000, 6, 30}, {5000, 5000, 5}};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        for (const auto& shape : shapes) {
            // A fresh generator for each shape keeps its script independent of the shapes before
            // it, so the seed and command count in the trace are enough to repeat a failure.
            suite::Random random(seed);
            const std::string script = tape::kit::random_script(random, shape);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(shape.commands) + " commands");
            ASSERT_FALSE(script.empty());
            EXPECT_TRUE(tape::kit::is_command(script[0]));
            // This also shows that comment text holds no command character, since one would raise
            // the count.
            EXPECT_EQ(std::count_if(script.begin(), script.end(), tape::kit::is_command), shape.commands);
            // A line break would end the script line early, as parts_of reads up to the first one.
            EXPECT_EQ(script.find('\n'), std::string::npos);
            const int depth = deepest(script);
            // Fails on the -1 that deepest returns for a ']' closing nothing.
            EXPECT_GE(depth, 0);
            EXPECT_LE(depth, shape.max_depth);
            // Blanks stay in the allowed set because random_script adds them by a separate chance,
            // even when the text chance is zero.
            if (shape.text_percent == 0) {
                EXPECT_EQ(script.find_first_not_of("+,-.<>[] "), std::string::npos) << "comment text";
            }
        }
    }
}

// The mix the cross-checks need: every layout of the input, cut scripts, pairs
// spread out by their text, deep nesting and bytes of every kind in the text.
TEST(TapeTests, MixWhatTheLayoutTellsApart) {
    // Each tally counts runs, not occurrences: the conditions below add 0 or 1, and one test may
    // count in several.
    int cut = 0, script_on_the_line_of_length = 0, no_final_break = 0, spread = 0, deep = 0, odd_bytes = 0;
    for (int run = 1; run <= 300; ++run) {
        // The seed depends on the run number alone, so the tallies do not change from one
        // execution to the next.
        suite::Random random(suite::run_seed(3, run));
        const std::string input = tape::kit::generate(random, run % 2 ? suite::Size::small : suite::Size::medium).input;
        // The line is the whole script line, not cut at L, so the tallies below also see
        // characters past the first L.
        const auto [length, line] = tape::kit::parts_of(input);
        cut += length < static_cast<std::int64_t>(line.size());
        // Only whitespace and digits come before the script, so the first match of its opening
        // command is where it starts. With no line break at all, find gives npos, the largest
        // value, and the run counts.
        script_on_the_line_of_length += input.find('\n') > input.find(line[0]);
        no_final_break += input.back() != '\n';
        // Looks for text after the first '[' and before the last ']': in "[-x]" the x at 2 lies
        // before the bracket at 3. A line without '[' has no ']' either, so both sides are npos
        // and it does not count.
        spread += line.find_first_not_of("+,-.<>[] ", line.find('[')) < line.find_last_of(']');
        deep += deepest(line) >= 4;
        // The s suffix keeps the leading zero byte in the set; a plain literal would end there and
        // match nothing.
        odd_bytes += line.find_first_of("\0\x01\xff\r\t"s) != std::string::npos;
    }
    // The bounds lie well below what generate should yield: it shortens L in about a fifth of the
    // tests, near 60 of 300, and drops the final line break about as often.
    EXPECT_GT(cut, 20);
    EXPECT_GT(script_on_the_line_of_length, 20);
    EXPECT_GT(no_final_break, 20);
    EXPECT_GT(spread, 20);
    EXPECT_GT(deep, 20);
    EXPECT_GT(odd_bytes, 20);
}

}  // namespace
