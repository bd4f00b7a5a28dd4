// tape-fast and tape-synced end to end: exact layouts of hand-made scripts, and
// generated tests against a layout worked out in the test from its definition.
#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tape/kit/kit.hpp"
#include "testing/run_program.hpp"

using namespace std::string_literals;
using tape::kit::is_command;
using testing_suite::Case;

namespace {

const std::vector<std::string>& programs() { return tape::kit::record().solvers; }

std::string test_name(std::string name) {
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// Error rows hold what the error line says after "<program>: error: ".
const std::vector<Case> cases = {
    Case{"pair_without_text_stays", "7\n+[->+<]\n", "0 +[->+<]"},
    Case{"comment_ends_line", "16\n+ add one + more\n", "0 + add one\n0 + more\n"},
    Case{"pair_spread_out", "8\n+[-x>+<]\n", "0 +\n0 [\n1 - x\n1 >+<\n0 ]\n"},
    Case{"inner_pair_empty_body", "8\n+[a[b]c]\n", "0 +\n0 [ a\n1 [ b\n1 ] c\n0 ]\n"},
    Case{"no_break_before_first_open", "5\n[[a]]\n", "0 [\n1 [ a\n1 ]\n0 ]\n"},
    Case{"text_after_close", "15\n+[-]  clear [>]\n", "0 +[-] clear\n0 [>]"},
    Case{"text_before_open", "7\n+ a [-]\n", "0 + a\n0 [-]"},
    Case{"inner_blanks_kept", "8\n+x  y  +\n", "0 + x  y\n0 +"},
    Case{"text_after_open", "11\n+ [ x - ] y\n", "0 +\n0 [ x\n1 -\n0 ] y\n"},
    Case{"text_on_open_of_empty_pair", "3\n[a]\n", "0 [ a\n0 ]\n"},
    Case{"open_left_open", "5\n[x[y]\n", "0 [ x\n0 [ y\n0 ]\n"},
    Case{"blanks_vanish", "9\n+ + [ ] .\n", "0 ++[]."},
    Case{"all_eight_commands", "8\n+,-.<>[]\n", "0 +,-.<>[]"},
    Case{"script_on_line_of_L", "7 +[->+<]", "0 +[->+<]"},
    Case{"whitespace_lines_before_script", "3\n\n \t\n+-+\n", "0 +-+"},
    Case{"later_lines_ignored", "3\n+-+\n]]]\n", "0 +-+"},
    Case{"short_L_cuts_commands", "3\n+[-x>+<]\n", "0 +[-"},
    Case{"short_L_leaves_pair_open", "6\n+[-x>+<]\n", "0 +[- x\n0 >+"},
    Case{"short_L_ends_text", "4\n+ ab+\n", "0 + ab\n"},
    Case{"short_L_in_trailing_blanks", "5\n+ab  -\n", "0 + ab\n"},
    Case{"short_L_hides_bad_close", "2 +-]", "0 +-"},
    Case{"zero_L", "0\n+++\n", ""},
    Case{"zero_L_before_text", "0 x]", ""},
    Case{"negative_L", "-4\n+++\n", ""},
    Case{"tab_opens_text", "3\n+\t-\n", "0 + \t\n0 -"},
    Case{"tab_not_trimmed", "5\n+x\t -\n", "0 + x\t\n0 -"},
    Case{"tab_before_script", "3\t+++", "0 +++"},
    Case{"carriage_return_beyond_L", "3\r\n+++\r\n", "0 +++"},
    Case{"carriage_return_as_text", "4\r\n+++\r\n", "0 +++ \r\n"},
    Case{"other_bytes_as_text", "5\n+\0\xe9 -\n"s, "0 + \0\xe9\n0 -"s},
    // Outside the guarantees.
    Case{"L_beyond_line", "10 +[-]\n+++\n", "0 +[-]"},
    Case{"L_beyond_int", "99999999999 +++\n", ""},
    Case{"no_script_line", "5\n", ""},
    Case{"only_whitespace_after_L", "5\n \n\t\n", ""},
    Case{"empty_input", "", ""},
    Case{"text_before_first_command", "3\nx++\n", "", "comment text before the first command", 1},
    Case{"close_first", "1\n]\n", "", "']' with no open '[' at command 1", 1},
    Case{"close_after_text", "5\n+ a ]\n", "", "']' with no open '[' at command 2", 1},
    Case{"close_after_pair", "3\n[]]\n", "", "']' with no open '[' at command 3", 1},
};

class TapeTable : public ::testing::TestWithParam<std::tuple<std::string, Case>> {};

TEST_P(TapeTable, PrintsExactly) {
    const auto& [program, row] = GetParam();
    Case c = row;
    if (!c.err.empty()) c.err = testing_suite::error_line(program, c.err);
    testing_suite::expect_case(program, c);
}

INSTANTIATE_TEST_SUITE_P(Both, TapeTable,
                         ::testing::Combine(::testing::ValuesIn(programs()), ::testing::ValuesIn(cases)),
                         [](const auto& info) {
                             return test_name(std::get<0>(info.param) + "_" + std::get<1>(info.param).name);
                         });

// The layout worked out from its definition: comment text is what stands between
// a command and the next one, less its outer blanks; a pair is spread out when a
// command from its '[' to the one before its ']' carries text; a command's level
// counts the spread pairs around it. Costs the script's length times its depth.
std::string reference_layout(std::string_view script) {
    std::string commands;
    std::vector<std::string> text;
    std::string stretch;
    auto close_stretch = [&] {
        size_t first = stretch.find_first_not_of(' ');
        if (first != std::string::npos) text.back() = stretch.substr(first, stretch.find_last_not_of(' ') + 1 - first);
        stretch.clear();
    };
    for (char c : script) {
        if (!is_command(c)) {
            stretch += c;
            continue;
        }
        if (!commands.empty()) close_stretch();
        commands += c;
        text.emplace_back();
    }
    if (!commands.empty()) close_stretch();

    const int n = static_cast<int>(commands.size());
    std::vector<int> level(n), breaks(n), open;
    for (int m = 0; m < n; ++m) {
        if (commands[m] == '[') open.push_back(m);
        if (commands[m] != ']') continue;
        int d = open.back();
        open.pop_back();
        if (std::all_of(text.begin() + d, text.begin() + m, [](const std::string& t) { return t.empty(); })) continue;
        for (int k = d + 1; k < m; ++k) ++level[k];
        for (int k : {d - 1, d, m - 1, m})
            if (k >= 0) breaks[k] = 1;
    }
    std::string out;
    for (int k = 0; k < n; ++k) {
        if (k == 0 || breaks[k - 1] || !text[k - 1].empty()) out += std::to_string(level[k]) + " ";
        out += commands[k];
        if (!text[k].empty()) out += " " + text[k] + "\n";
        else if (breaks[k]) out += "\n";
    }
    return out;
}

// The first way in which `out` is not a layout of `commands`, or "" when it is one:
// every line is a level, one blank, a run of commands and, where present, one
// blank and comment text ended by a line break; the runs give back the commands.
std::string shape_problem(const std::string& out, std::string_view commands) {
    std::string runs;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = std::min(out.find('\n', pos), out.size());
        std::string_view line(out.data() + pos, end - pos);
        std::string where = "line at byte " + std::to_string(pos) + ": ";
        size_t blank = line.find_first_not_of("0123456789");
        if (blank == 0 || blank == std::string_view::npos || line[blank] != ' ') return where + "no level and blank";
        size_t run_end = std::min(line.find_first_not_of("+,-.<>[]", blank + 1), line.size());
        if (run_end == blank + 1) return where + "no command";
        runs += line.substr(blank + 1, run_end - blank - 1);
        if (run_end < line.size()) {
            if (line[run_end] != ' ' || run_end + 1 == line.size())
                return where + "no blank and text after the commands";
            if (line[run_end + 1] == ' ' || line.back() == ' ') return where + "comment text with outer blanks";
            if (end == out.size()) return where + "comment text without a line break";
        }
        pos = end + 1;
    }
    return runs == commands ? "" : "the commands differ from the script's";
}

std::string commands_of(std::string_view script) {
    std::string commands;
    std::copy_if(script.begin(), script.end(), std::back_inserter(commands), is_command);
    return commands;
}

// Each test below runs one program; both run the same inputs.
class TapeRun : public ::testing::TestWithParam<std::string> {};

// Outputs up to a thousand bytes are compared whole; longer ones (up to a few
// megabytes) through the stretch around their first difference, since the
// whole strings would bury that difference in the failure message.
void expect_same_output(const std::string& out, const std::string& expected) {
    const std::size_t whole = 1000, around = 150;
    if (out.size() <= whole && expected.size() <= whole) {
        EXPECT_EQ(out, expected);
        return;
    }
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(out.begin(), out.end(), expected.begin(), expected.end()).first - out.begin());
    const std::size_t from = at < around ? 0 : at - around;
    EXPECT_EQ(out.substr(from, 2 * around), expected.substr(from, 2 * around))
        << "from byte " << from << "; the output has " << out.size() << " bytes, the expected " << expected.size();
}

void expect_layout(const std::string& program, const std::string& input, const std::string& script) {
    auto run = testing_suite::run_program(program, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(shape_problem(run.out, commands_of(script)), "");
    expect_same_output(run.out, reference_layout(script));
}

TEST_P(TapeRun, GeneratedTestsMatchTheReference) {
    const suite::Size sizes[] = {suite::Size::small, suite::Size::medium, suite::Size::large};
    for (int run = 1; run <= 30; ++run) {
        suite::Random random(suite::run_seed(7, run));
        std::string input = tape::kit::generate(random, sizes[run % 3]).input;
        auto [L, line] = tape::kit::parts_of(input);
        // Beyond the guarantees: L past the end of the line, or lines after the script.
        if (run % 5 == 4) {
            L = static_cast<std::int64_t>(line.size()) + random.between(1, 3);
            input = std::to_string(L) + "\n" + line + "\n";
        } else if (run % 5 == 2) {
            input += (input.back() == '\n' ? "" : "\n") + "]]] x\n"s;
        }
        SCOPED_TRACE("run " + std::to_string(run) + ", input \"" + testing_suite::escaped(input.substr(0, 300)) + "\"");
        expect_layout(GetParam(), input, line.substr(0, static_cast<std::size_t>(L)));
    }
}

TEST_P(TapeRun, MillionCommandsMatchTheReference) {
    suite::Random random(1000000);
    std::string script = tape::kit::random_script(random, {1000000, 8, 5});
    expect_layout(GetParam(), std::to_string(script.size()) + "\n" + script + "\n", script);
}

// Comment text in the innermost pair spreads out every pair around it.
TEST_P(TapeRun, DeepNestingSpreadsEveryPair) {
    const int depth = 400000;
    std::string script = std::string(depth, '[') + " deep  " + std::string(depth, ']');
    std::string expected;
    for (int level = 0; level < depth; ++level)
        expected += std::to_string(level) + (level + 1 < depth ? " [\n" : " [ deep\n");
    for (int level = depth - 1; level >= 0; --level) expected += std::to_string(level) + " ]\n";
    auto run = testing_suite::run_program(GetParam(), std::to_string(script.size()) + " " + script);
    expect_same_output(run.out, expected);
    EXPECT_EQ(run.status, 0);
}

TEST_P(TapeRun, DeepNestingWithoutTextStaysOnOneLine) {
    const int depth = 500000;
    std::string script = std::string(depth, '[') + std::string(depth, ']') + " end";
    auto run = testing_suite::run_program(GetParam(), std::to_string(script.size()) + "\n" + script + "\n");
    expect_same_output(run.out, "0 " + script + "\n");
    EXPECT_EQ(run.status, 0);
}

TEST_P(TapeRun, CommandCapacity) {
    const std::string& program = GetParam();
    const auto capacity = static_cast<std::size_t>(tape::kit::command_capacity);
    std::string full = std::string(capacity, '+') + " x";
    auto run = testing_suite::run_program(program, std::to_string(full.size()) + "\n" + full + "\n");
    expect_same_output(run.out, "0 " + full + "\n");
    EXPECT_EQ(run.status, 0);
    std::string over = std::string(capacity, '+') + " -";
    run = testing_suite::run_program(program, std::to_string(over.size()) + "\n" + over + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, testing_suite::error_line(program, "the script holds more than 1000015 commands"));
    EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Both, TapeRun, ::testing::ValuesIn(programs()),
                         [](const auto& info) { return test_name(info.param); });

}  // namespace
