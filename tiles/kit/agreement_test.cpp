// The agreement rule on hand-made outcomes: what it lets through and what it
// reports, naming the solvers at odds, whatever the order of the outcomes and
// with some solvers left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "tiles/kit/kit.hpp"

namespace {

using tiles::kit::Role;

// Feeds hand-made solver outcomes to the agreement rule and compares the whole text it reports, so
// a change of wording there fails here too. Each Row goes through outcomes_of, which builds the
// outcome list, and finding_of, which flattens the result to a string. Two parameterised tests
// share one table: the first keeps the order of this list, the second tries every order. The list
// also decides which entry of outs and errs belongs to which solver.
const std::vector<Role> solver_roles = {Role::layered, Role::picture, Role::augment, Role::screen};

struct Row {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string name;
    std::string input;
    // Read without a bounds check, so each solver that ran needs an entry. An absent solver still
    // takes its place before later ones, as in {none, yes, yes, no} without layered.
    std::vector<std::string> outs;  // standard output of each solver, in the order of solver_roles
    std::vector<std::string> errs;  // standard error of each solver; missing ones are empty
    std::string finding;            // empty when the outcomes agree
    std::vector<Role> absent = {};  // solvers that did not run
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Skips absent solvers while k stays the position in solver_roles, so the texts after a gap still
// go to the right solver.
std::vector<suite::Outcome> outcomes_of(const Row& row) {
    std::vector<suite::Outcome> outcomes;
    for (std::size_t k = 0; k < solver_roles.size(); ++k) {
        if (std::find(row.absent.begin(), row.absent.end(), solver_roles[k]) != row.absent.end()) continue;
        // The name comes from the roster because agree looks each outcome up by that same name.
        outcomes.push_back(
            {{row.outs[k], k < row.errs.size() ? row.errs[k] : "", 0}, tiles::kit::roster().name_of(solver_roles[k])});
    }
    return outcomes;
}

// Turns "no disagreement" into an empty string, so agreeing rows use the same comparison as the
// others.
std::string finding_of(const std::string& input, const std::vector<suite::Outcome>& outcomes) {
    return tiles::kit::agree(input, outcomes).value_or("");
}

// Pictures: six blanks, then the middle line, then six blanks, for a one-row grid of two tiles.
std::string row_picture(const std::string& middle) { return "      \n" + middle + "\n      \n"; }

// In the table, none fills the place of an absent solver.
const std::string yes = "YES\n", no = "NO\n", none = "";
// Two cells of three characters, " 1-" and "-1 ": the single bridge is marked once on each of its
// tiles.
const std::string linked = row_picture(" 1--1 ");
const std::string unlinked = row_picture(" 1  1 ");
// 0a1b/1a0b: each 1 tile bridged to a tile numbered 0, which is not drawn.
const std::string zero_picture = "      \n   -1 \n      \n      \n 1-   \n      \n";

class TileAgreement : public ::testing::TestWithParam<Row> {};

TEST_P(TileAgreement, Reports) { EXPECT_EQ(finding_of(GetParam().input, outcomes_of(GetParam())), GetParam().finding); }

// The rule finds each solver by name: any order of the outcomes gives the same finding.
TEST_P(TileAgreement, IgnoresTheOrderOfOutcomes) {
    const std::vector<suite::Outcome> outcomes = outcomes_of(GetParam());
    std::vector<std::size_t> order(outcomes.size());
    // next_permutation returns false when it wraps past the last ordering, so the start must be
    // ascending for all orders to come up: 24 for four outcomes, 6 for three.
    std::iota(order.begin(), order.end(), 0);
    do {
        std::vector<suite::Outcome> shuffled;
        for (std::size_t k : order) shuffled.push_back(outcomes[k]);
        EXPECT_EQ(finding_of(GetParam().input, shuffled), GetParam().finding) << testing::PrintToString(order);
    } while (std::next_permutation(order.begin(), order.end()));
}

// agree returns the first fault it meets, so a row aimed at a late check must pass the earlier
// ones: exact_yes_binds needs a picture accepted under both YES and NO before the verdicts are
// compared. In the 0a1b/1a0b rows the tiles numbered 0 lift the demand for equal verdicts: augment
// may say NO beside two YES, yet its own YES still rules out a NO from picture.
// bridge_without_link shows that a picture is checked even when the verdict is NO.
INSTANTIATE_TEST_SUITE_P(
    Table, TileAgreement,
    ::testing::ValuesIn(std::vector<Row>{
        Row{"all_agree", "1 2\n1a1b\n", {yes, yes, yes, yes}, {linked, linked}, ""},
        Row{"unmatched_marks",
            "1 2\n1a1b\n",
            {yes, yes, yes, yes},
            {row_picture(" 1- 1 "), linked},
            "tiles-layered draws a wrong picture: row 1, column 1: 1 bridge to the right, but row 1, column 2 draws 0 "
            "back"},
        Row{"yes_with_short_marks",
            "1 2\n2a2b\n",
            {yes, yes, yes, yes},
            {row_picture(" 2--2 "), row_picture(" 2##2 ")},
            "tiles-layered draws a wrong picture: row 1, column 1: the tile numbered 2 has 1 bridge"},
        Row{"bridge_without_link",
            "2 2\n1a1a\n1b1b\n",
            {no, no, no, yes},
            {"      \n 1--1 \n      \n      \n 1  1 \n      \n", "      \n 1  1 \n      \n      \n 1  1 \n      \n"},
            "tiles-layered draws a wrong picture: row 1, column 1: a bridge to the right reaches no tile of the "
            "other letter"},
        Row{"malformed_picture",
            "1 2\n1a1b\n",
            {yes, yes, yes, yes},
            {linked, " 1--1 \n"},
            "tiles-picture draws a malformed picture: the picture has 1 line, expected 3, three for each row"},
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
        // Solvers left out of a run are left out of every relation.
        Row{"augment_absent", "1 2\n1a1b\n", {yes, yes, none, yes}, {linked, linked}, "", {Role::augment}},
        Row{"verdicts_differ_without_augment",
            "1 2\n1a1b\n",
            {yes, no, none, yes},
            {linked, unlinked},
            "tiles-layered, tiles-picture give different verdicts without a tile numbered 0",
            {Role::augment}},
        Row{"screen_alone_says_no",
            "1 2\n1a1b\n",
            {none, none, none, no},
            {},
            "",
            {Role::layered, Role::picture, Role::augment}},
        Row{"screen_below_picture_without_layered",
            "1 2\n1a1b\n",
            {none, yes, yes, no},
            {none, linked},
            "tiles-tally answers NO where tiles-picture answers YES",
            {Role::layered}},
        Row{"drawing_solvers_absent_exact_yes",
            "2 2\n0a1b\n1a0b\n",
            {none, none, yes, yes},
            {},
            "",
            {Role::layered, Role::picture}},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
