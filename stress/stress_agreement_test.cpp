// The agreement rules on hand-made outcomes: what each rule lets through and
// what it reports, naming the solvers at odds.

#include "stress/task.hpp"

#include <gtest/gtest.h>

namespace {

using namespace stress;

// Checks two agreement rules case by case and the identical-output rule in one separate test. Each
// table row holds a hand-written input, the text every solver is pretended to have printed, and
// the expected finding; no solver is started. finding_of turns a row into outcomes and passes them
// to the agreement function of the task looked up by name. Solvers are matched by position alone,
// so the texts in a row must follow the task's solver order.
struct Row {
    std::string name;
    std::string input;
    std::vector<std::string> outs;  // standard output of each solver, in the task's order
    std::vector<std::string> errs;  // standard error of each solver; missing ones are empty
    std::string finding;            // empty when the outcomes agree
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Runs the task's own rule on a row and returns its phrase, or an empty string when the rule finds
// nothing. The row needs one output per solver, since outs is indexed unchecked; errs may be
// shorter, and the gaps become empty text.
std::string finding_of(const Task& task, const Row& row) {
    std::vector<Outcome> outcomes;
    for (std::size_t k = 0; k < task.solvers.size(); ++k)
        outcomes.push_back({{row.outs[k], k < row.errs.size() ? row.errs[k] : "", 0}, task.solvers[k]});
    // An empty string stands for agreement here, so it compares directly with a row whose finding
    // is empty.
    return task.agree(row.input, outcomes).value_or("");
}

// Pictures: six blanks, then the middle line, then six blanks, for a one-row grid of two tiles.
std::string row_picture(const std::string& middle) { return "      \n" + middle + "\n      \n"; }

const std::string yes = "YES\n", no = "NO\n";
// Each tile takes three columns: " 1-" and "-1 " side by side give " 1--1 ", one bridge with a
// mark at either end.
const std::string linked = row_picture(" 1--1 ");
// 0a1b/1a0b: each 1 tile bridged to a tile numbered 0, which is not drawn.
const std::string zero_picture = "      \n   -1 \n      \n      \n 1-   \n      \n";

// The expected phrase is compared in full, so rewording a message in the tile rule means changing
// this table too.
class TilesRule : public ::testing::TestWithParam<Row> {};
TEST_P(TilesRule, Reports) { EXPECT_EQ(finding_of(*task_named("tiles"), GetParam()), GetParam().finding); }

// Outputs run in the order tiles-layered, tiles-picture, tiles-augment, tiles-tally, and the error
// texts belong to the first two. Verdict rows come in pairs that show a direction: with a tile
// numbered 0, tiles-augment may answer NO beside a YES, but its YES makes a NO from tiles-picture
// a finding. In yes_with_short_marks the tile 2 has a single mark, so its sum is 1 where 2 is due.
// For 1a1a the accepted diagnostic is o=0 b=2, and the swapped one is reported.
INSTANTIATE_TEST_SUITE_P(
    Table, TilesRule,
    ::testing::ValuesIn(std::vector<Row>{
        Row{"all_agree", "1 2\n1a1b\n", {yes, yes, yes, yes}, {linked, linked}, ""},
        Row{"unmatched_marks",
            "1 2\n1a1b\n",
            {yes, yes, yes, yes},
            {row_picture(" 1- 1 "), linked},
            "tiles-layered draws unmatched bridge marks at row 0, column 0"},
        Row{"yes_with_short_marks",
            "1 2\n2a2b\n",
            {yes, yes, yes, yes},
            {row_picture(" 2--2 "), row_picture(" 2##2 ")},
            "tiles-layered answers YES but its marks at row 0, column 0 add up to 1"},
        Row{"bridge_without_link",
            "2 2\n1a1a\n1b1b\n",
            {no, no, no, yes},
            {"      \n 1--1 \n      \n      \n 1  1 \n      \n", "      \n 1  1 \n      \n      \n 1  1 \n      \n"},
            "tiles-layered draws a bridge without a link at row 0, column 0"},
        Row{"malformed_picture",
            "1 2\n1a1b\n",
            {yes, yes, yes, yes},
            {linked, " 1--1 \n"},
            "tiles-picture draws a malformed picture"},
        Row{"verdicts_differ",
            "1 2\n1a1b\n",
            {yes, yes, no, yes},
            {linked, linked},
            "tiles-layered, tiles-picture, tiles-augment give different verdicts without a tile numbered 0"},
        Row{"zero_tile_lets_augment_say_no",
            "2 2\n0a1b\n1a0b\n",
            {yes, yes, no, yes},
            {zero_picture, zero_picture},
            ""},
        Row{"exact_yes_binds",
            "2 2\n0a1b\n1a0b\n",
            {yes, no, yes, yes},
            {zero_picture, zero_picture},
            "tiles-picture answers NO where tiles-augment answers YES"},
        Row{"screen_below_matching",
            "1 2\n1a1b\n",
            {yes, yes, yes, no},
            {linked, linked},
            "tiles-tally answers NO where tiles-layered answers YES"},
        Row{"totals_differ", "1 2\n1a1a\n", {no, no, no, no}, {"o=0 b=2\n", "o=0 b=2\n"}, ""},
        Row{"wrong_diagnostic",
            "1 2\n1a1a\n",
            {no, no, no, no},
            {"o=2 b=0\n", "o=0 b=2\n"},
            "tiles-layered writes the wrong diagnostic"},
        Row{"no_rows", "0 3\n", {yes, yes, yes, yes}, {}, ""},
        Row{"no_verdict", "1 2\n1a1b\n", {yes, yes, "yes\n", yes}, {linked, linked}, "tiles-augment prints no verdict"},
        Row{"augment_draws",
            "1 2\n1a1b\n",
            {yes, yes, yes, yes},
            {linked, linked, linked},
            "tiles-augment writes to the error stream"},
        Row{"maker_out_of_limits",
            "1 2\n1a1c\n",
            {no, no, no, no},
            {},
            "tiles-maker writes an instance outside the limits"},
    }),
    [](const auto& info) { return info.param.name; });

// Current form first (nearest, down, up, zero), then the legacy form.
std::vector<std::string> tone_outs(std::vector<std::string> current, std::vector<std::string> legacy) {
    // Appending keeps the order the rule expects: positions 0 to 3 are the current form and 4 to 7
    // the legacy form.
    current.insert(current.end(), legacy.begin(), legacy.end());
    return current;
}
// For -0.5 the floor is -1, the ceiling 0 and truncation gives 0. Nearest may be either neighbour,
// and -1 is used here.
const std::vector<std::string> half = {"-1\n", "-1\n", "0\n", "0\n"};  // y = -0.5 exactly

// The tone rows leave the input empty and carry all they test in the eight outputs.
class ToneRule : public ::testing::TestWithParam<Row> {};
TEST_P(ToneRule, Reports) { EXPECT_EQ(finding_of(*task_named("tone"), GetParam()), GetParam().finding); }

// Each form is judged by itself: half beside four 3s passes, because 3 is its own floor and
// ceiling. With down -8 and up -7, truncation must give -7, the one closer to zero. With down -1
// and up 1 the gap is 2, which no single value can produce. Unequal line counts are reported with
// the count of every solver.
INSTANTIATE_TEST_SUITE_P(
    Table, ToneRule,
    ::testing::ValuesIn(std::vector<Row>{
        Row{"roundings_of_one_value", "", tone_outs(half, half), {}, ""},
        Row{"forms_may_differ", "", tone_outs(half, {"3\n", "3\n", "3\n", "3\n"}), {}, ""},
        Row{"negative_values_truncate_up", "", tone_outs({"-7\n", "-8\n", "-7\n", "-7\n"}, half), {}, ""},
        Row{"up_two_above_down",
            "",
            tone_outs({"-1\n", "-1\n", "1\n", "0\n"}, half),
            {},
            "tone-down, tone-up disagree at line 1: -1 and 1 are not one floor and ceiling"},
        Row{"zero_not_truncation",
            "",
            tone_outs({"-1\n", "-1\n", "0\n", "-1\n"}, half),
            {},
            "tone-zero, tone-down, tone-up disagree at line 1: -1 is not the truncation between -1 and 0"},
        Row{"nearest_elsewhere",
            "",
            tone_outs(half, {"5\n", "-1\n", "0\n", "0\n"}),
            {},
            "tone-nearest-legacy, tone-down-legacy, tone-up-legacy disagree at line 1: 5 is neither of -1 and 0"},
        Row{"line_counts",
            "",
            tone_outs(half, {"-1\n", "-1\n-1\n", "0\n", "0\n"}),
            {},
            "the line counts differ: tone-nearest 1, tone-down 1, tone-up 1, tone-zero 1, tone-nearest-legacy 1, "
            "tone-down-legacy 2, tone-up-legacy 1, tone-zero-legacy 1"},
        Row{"not_samples",
            "",
            tone_outs({"-1\n", "-1\n", "x\n", "0\n"}, half),
            {},
            "tone-up prints something other than sample lines"},
    }),
    [](const auto& info) { return info.param.name; });

// These rows give only outputs, so the missing error texts and finding take their empty defaults.
TEST(IdenticalRule, NamesTheOddSolversAndTheFirstDifferentLine) {
    const Task& beams = *task_named("beams");
    EXPECT_EQ(finding_of(beams, {"", "", {"7\n", "7\n", "7\n", "7\n"}}), "");
    EXPECT_EQ(finding_of(beams, {"", "", {"7\n", "7\n", "8\n", "7\n"}}),
              "beams-descent-matrix disagrees with beams-descent, beams-descent-guards, beams-loop from output line 1");
    const Task& pieces = *task_named("pieces");
    EXPECT_EQ(finding_of(pieces, {"", "", {"1\n2\n3\n", "1\n2\n"}}),
              "pieces-memo disagrees with pieces-marks from output line 3");
}

}  // namespace
