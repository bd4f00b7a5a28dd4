// The tile kit on exact cases: its programs and roles, the validator in both
// layouts, and the mix of tests the generator writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/test_tables.hpp"
#include "tiles/kit/kit.hpp"
#include "tiles/kit/puzzle.hpp"

namespace {

using tiles::kit::Role;

// Exercises the kit through its record and its generator: the exact program names, a table of
// inputs with the verdict line expected in each layout, the rewriting into canonical form, and the
// mix found in 300 generated tests. The table's rows reach the one Judges test as parameters, and
// each row's name becomes part of its test's name. The mix is judged by counts against lower
// bounds rather than by exact texts.
TEST(TilePrograms, RecordNamesSolversAndWriter) {
    const suite::Kit& kit = tiles::kit::record();
    EXPECT_EQ(kit.task, "tiles");
    // Whole vectors are compared, so the order counts as well as the names: the layered solver has
    // to come first and the screen last.
    EXPECT_EQ(kit.solvers,
              (std::vector<std::string>{"tiles-layered", "tiles-picture", "tiles-augment", "tiles-tally"}));
    EXPECT_EQ(kit.writers, std::vector<std::string>{"tiles-maker"});
}

using Row = suite::ValidatorRow;
using suite::both;

// Adds nothing to the parameterised base; its name is what joins the Judges test to the table of
// rows.
class TileValidator : public ::testing::TestWithParam<Row> {};

// A row holds an input and two expected lines, first for the any-whitespace layout, then for the
// canonical one; a row made by both() expects the same line in each.
TEST_P(TileValidator, Judges) { suite::expect_verdicts(tiles::kit::record(), GetParam()); }

// Every cell is a tile numbered 4 and the letters alternate like a chessboard: full_grid(2, 2)
// gives "2 2", "4a4b", "4b4a", each ended by a line break.
std::string full_grid(int n, int m) {
    std::string text = std::to_string(n) + " " + std::to_string(m) + "\n";
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) text += (i + j) % 2 ? "4b" : "4a";
        text += "\n";
    }
    return text;
}

// Expected lines give line and column counted from 1, at the first item refused. In "1 2\n1a1b"
// the second line has four characters, so the canonical layout misses its line break at 2:5, while
// the other layout accepts the text. With no columns, the canonical layout still wants a line
// break for each row. Row names must be unique and hold only letters, digits and underscores,
// since GoogleTest builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    Table, TileValidator,
    ::testing::ValuesIn(std::vector<Row>{
        both("one_link", "1 2\n1a1b\n", "-: ok"),
        both("no_rows", "0 5\n", "-: ok"),
        both("no_columns", "2 0\n\n\n", "-: ok"),
        both("largest_grid", full_grid(40, 40), "-: ok"),
        both("numbers_zero_and_nine", "2 2\n0a9b\n..0b\n", "-: ok"),
        Row{"no_columns_without_their_lines", "2 0\n", "-: ok",
            "-:2:1: expected a line break, found the end of the input"},
        Row{"cells_split_by_whitespace", "1 2\n1\na 1 \n b", "-: ok",
            "-:2:2: expected the second character of the cell at row 1, column 1, found a line break"},
        Row{"rows_on_the_size_line", "2 2 1a1b 1b1a", "-: ok", "-:1:4: expected a line break, found a blank"},
        Row{"no_final_line_break", "1 2\n1a1b", "-: ok", "-:2:5: expected a line break, found the end of the input"},
        both("rows_above_limit", "41 1\n", "-:1:1: 41 rows, above the limit of 40"),
        both("columns_above_limit", "1 41\n", "-:1:3: 41 columns, above the limit of 40"),
        both("negative_rows", "-1 2\n", "-:1:1: -1 rows, below 0"),
        both("negative_columns", "1 -2\n", "-:1:3: -2 columns, below 0"),
        both("huge_grid_claimed", "2000000000 2000000000\n1a1b\n", "-:1:1: 2000000000 rows, above the limit of 40"),
        Row{"column_count_missing", "3\n", "-:2:1: the input ends before the column count",
            "-:1:2: expected a blank, found a line break"},
        both("input_ends_early", "1 3\n1a1b", "-:2:5: the input ends before the cell at row 1, column 3"),
        both("input_ends_inside_a_cell", "1 3\n1a1b1",
             "-:2:6: the input ends before the second character of the cell at row 1, column 3"),
        both("cell_starts_with_letter", "1 2\n1axb\n",
             "-:2:3: the cell at row 1, column 2 starts with 'x', neither '.' nor a digit"),
        both("cell_starts_with_minus", "2 1\n1a\n-b\n",
             "-:3:1: the cell at row 2, column 1 starts with '-', neither '.' nor a digit"),
        both("letter_other_than_a_or_b", "1 2\n1a1c\n",
             "-:2:4: the cell at row 1, column 2 has the letter 'c', neither 'a' nor 'b'"),
        both("capital_letter", "2 1\n1b\n1A\n",
             "-:3:2: the cell at row 2, column 1 has the letter 'A', neither 'a' nor 'b'"),
        both("half_empty_cell", "1 2\n.a1b\n",
             "-:2:2: the cell at row 1, column 1 starts with '.' but goes on with 'a', not '.'"),
        both("binary_bytes",
             "1 2\n\x01"
             "a\xff"
             "b\n",
             "-:2:1: the cell at row 1, column 1 starts with byte 0x01, neither '.' nor a digit"),
        both("byte_as_letter", "1 1\n1\xff\n",
             "-:2:2: the cell at row 1, column 1 has the letter byte 0xFF, neither 'a' nor 'b'"),
        both("text_after_the_test", "1 2\n1a1b\n1a\n", "-:3:1: text after the test: '1a'"),
    }),
    [](const auto& info) { return info.param.name; });

// Read in the any-whitespace layout, a spread-out instance is written back in
// the canonical one: the size line, then each row's cells back to back.
TEST(TileValidator, WritesTheCanonicalLayout) {
    const suite::Kit& kit = tiles::kit::record();
    // Whitespace may even split a cell: "2" and "a" on separate lines join into 2a, and ". ."
    // makes one empty cell.
    EXPECT_EQ(suite::canonical(kit, " 2  3 \n2\na .. 1b 1b\n. . .. "), "2 3\n2a..1b\n1b....\n");
    // Four line breaks: one ends the size line and three end the empty rows.
    EXPECT_EQ(suite::canonical(kit, "3 0"), "3 0\n\n\n\n");
}

// The mix the agreement rule needs: tiles-maker's instances, tiles numbered 0
// and unequal letter totals.
TEST(TileGenerator, MixInstancesTheRulesTellApart) {
    constexpr int generated = 300;
    int maker = 0, zero_tile = 0, unequal = 0;
    for (int run = 1; run <= generated; ++run) {
        suite::Random random(suite::run_seed(3, run));
        const suite::Test test = tiles::kit::generate(random, suite::Size::small);
        // A test with a writer is a command line, which is not run here; it is counted and
        // skipped, so the two tallies below cover only instances given as text.
        if (test.writer) {
            EXPECT_EQ(test.writer->program, tiles::kit::roster().name_of(Role::generator));
            ++maker;
            continue;
        }
        const auto puzzle = tiles::kit::parse_puzzle(test.input);
        // Has to be an ASSERT: the lines below dereference the puzzle, so the test must stop when
        // the text does not parse.
        ASSERT_TRUE(puzzle) << test.input;
        unequal += puzzle->total(0) != puzzle->total(1);
        zero_tile += puzzle->has_zero_tile();
    }
    // The bounds are strict and lie well under the expected share: about half of the 300 tests
    // should be command lines, and 76 are enough. The other two need at least 31 and 16.
    EXPECT_GT(maker, generated / 4);
    EXPECT_GT(zero_tile, generated / 10);
    EXPECT_GT(unequal, generated / 20);
}

}  // namespace
