// End-to-end tables of the four tile solvers: standard output, standard error
// and exit status, byte for byte.
#include <string>
#include <vector>

#include "testing/run_program.hpp"
#include "tiles/kit/kit.hpp"

using testing_suite::Case;
using tiles::kit::Role;

namespace {

// One case bound to one program. table() repeats a case for each program it applies to, so every
// pair runs and fails as a test of its own.
struct Example {
    std::string program;
    Case c;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Example. A failing test is then reported by program and case name.
void PrintTo(const Example& e, std::ostream* os) { *os << e.program << ' ' << e.c.name; }

const std::vector<std::string> drawing = tiles::kit::roster().names_with({Role::layered, Role::picture});
const std::vector<std::string> matching =
    tiles::kit::roster().names_with({Role::layered, Role::picture, Role::augment});
const std::vector<std::string> silent = tiles::kit::roster().names_with({Role::augment, Role::screen});
const std::vector<std::string> all =
    tiles::kit::roster().names_with({Role::layered, Role::picture, Role::augment, Role::screen});

// Picture lines, each ended by a line end.
std::string lines(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text + "\n";
    return joined;
}

// Blank picture rows: three lines of `width` blanks per grid row.
std::string blank_rows(int rows, int width) {
    // `width` counts characters, three to a grid column: a 2 by 2 grid is blank_rows(2, 6), six
    // lines of six blanks.
    return lines(std::vector<std::string>(3 * static_cast<std::size_t>(rows), std::string(width, ' ')));
}

std::vector<Example> table() {
    std::vector<Example> t;
    auto on = [&](const std::vector<std::string>& programs, const Case& c) {
        for (const std::string& program : programs) t.push_back({program, c});
    };
    // One verdict from all four; the two drawing solvers draw `picture`.
    auto everywhere = [&](const std::string& name, const std::string& input, const std::string& verdict,
                          const std::string& picture) {
        on(drawing, {name, input, verdict, picture});
        // The expected error text is left out here because these two programs draw nothing,
        // whatever the verdict.
        on(silent, {name, input, verdict});
    };
    // Letter totals that differ: "NO" from all four, the totals from the drawing two.
    auto totals_differ = [&](const std::string& name, const std::string& input, const std::string& totals) {
        on(drawing, {name, input, "NO\n", totals});
        on(silent, {name, input, "NO\n"});
    };
    // The expected message contains the program's own name, so the case is built anew for each
    // program instead of going through `on`.
    auto error = [&](const std::vector<std::string>& programs, const std::string& name, const std::string& input,
                     const std::string& what) {
        for (const std::string& program : programs)
            t.push_back({program, {name, input, "", testing_suite::error_line(program, what), 1}});
    };

    everywhere("no_rows", "0 5\n", "YES\n", "");
    // Two rows without columns still give three line ends each, hence six empty lines.
    everywhere("no_columns", "2 0\n", "YES\n", "\n\n\n\n\n\n");
    everywhere("no_tiles", "2 2\n....\n....\n", "YES\n", blank_rows(2, 6));
    const std::string one_link = lines({"      ", " 1--1 ", "      "});
    everywhere("one_link", "1 2\n1a1b\n", "YES\n", one_link);
    everywhere("cells_split_by_whitespace", "1 2\n1\na 1 \n b", "YES\n", one_link);
    // The second tile's letter is read from the '.', so the totals are 1 and 1 and the tiles link.
    everywhere("any_other_letter_is_b", "1 2\n1a1.\n", "YES\n", one_link);
    everywhere("double_bridge", "1 2\n2a2b\n", "YES\n", lines({"      ", " 2##2 ", "      "}));
    // Only the cells that hold tiles carry bridge marks: " 1-", then three blanks, then "-1 ".
    everywhere("empty_cells_between", "1 3\n1a..1b\n", "YES\n", lines({"         ", " 1-   -1 ", "         "}));
    everywhere("middle_tile", "1 3\n1a2b1a\n", "YES\n", lines({"         ", " 1--2--1 ", "         "}));
    everywhere("square_bridged_in_columns", "2 2\n1a1b\n1b1a\n", "YES\n",
               lines({"      ", " 1  1 ", " |  | ", " |  | ", " 1  1 ", "      "}));
    everywhere("row_and_column", "2 3\n2a..1b\n1b....\n", "YES\n",
               lines({"         ", " 2-   -1 ", " |       ", " |       ", " 1       ", "         "}));
    // A tile written with 0 adds nothing to the totals and needs no bridge.
    everywhere("zero_tile_alone", "1 1\n0a\n", "YES\n", blank_rows(1, 3));
    // Cells the input does not reach are empty, a half-read cell too.
    const std::string ends_early = lines({"         ", " 1--1    ", "         "});
    everywhere("input_ends_early", "1 3\n1a1b", "YES\n", ends_early);
    // The last 1 has no letter and must not count: the totals stay 1 and 1, and the third cell is
    // drawn blank.
    everywhere("input_ends_inside_a_cell", "1 3\n1a1b1", "YES\n", ends_early);
    // The totals agree, but the tiles share no row or column, so the NO comes from the matching or
    // the link count. The tiles are still drawn.
    everywhere("diagonal_has_no_links", "2 2\n1a..\n..1b\n", "NO\n",
               lines({"      ", " 1    ", "      ", "      ", "    1 ", "      "}));
    // A link carries at most two bridges, so 9 is out of reach. The picture after this NO still
    // shows the two that were placed.
    everywhere("number_above_links", "1 2\n9a9b\n", "NO\n", lines({"      ", " 9##9 ", "      "}));
    everywhere("number_above_one_link", "1 2\n3a3b\n", "NO\n", lines({"      ", " 3##3 ", "      "}));

    // `o=` is the total of the b tiles and `b=` that of the a tiles, so a lone 1a gives o=0 b=1.
    totals_differ("single_tile", "1 1\n1a\n", "o=0 b=1\n");
    totals_differ("same_letters", "1 2\n1a1a\n", "o=0 b=2\n");
    totals_differ("two_against_one", "1 3\n1a1b1a\n", "o=1 b=2\n");
    totals_differ("cells_missing", "2 2\n1a", "o=0 b=1\n");

    // Both pictures are valid; the two matchings differ.
    const std::string crossed = "2 2\n2a1b\n2b1a\n";
    // Here 2a gives one bridge to 1b and one to 2b, which leaves 2b one for 1a.
    on({tiles::kit::roster().name_of(Role::layered)},
       {"matchings_differ", crossed, "YES\n", lines({"      ", " 2--1 ", " |    ", " |    ", " 2--1 ", "      "})});
    // Here 2a and 2b use up both their bridges on each other, and 1b pairs with 1a.
    on({tiles::kit::roster().name_of(Role::picture)},
       {"matchings_differ", crossed, "YES\n", lines({"      ", " 2  1 ", " #  | ", " #  | ", " 2  1 ", "      "})});
    on(silent, {"matchings_differ", crossed, "YES\n"});
    // Tiles written with 0 bind only tiles-augment.
    const std::string zeros = "2 2\n0a1b\n1a0b\n";
    // Each 1 tile bridges into a neighbour numbered 0. That neighbour's cell stays blank, so just
    // the stub beside the 1 shows.
    on(drawing,
       {"zero_tiles_skipped", zeros, "YES\n", lines({"      ", "   -1 ", "      ", "      ", " 1-   ", "      "})});
    on({tiles::kit::roster().name_of(Role::augment)}, {"zero_tiles_skipped", zeros, "NO\n"});
    on({tiles::kit::roster().name_of(Role::screen)}, {"zero_tiles_skipped", zeros, "YES\n"});
    // The 2b tile's only link is to a 1a tile: the screen cannot see it.
    const std::string screen_misses = "2 2\n1a2a\n2b1b\n";
    on(drawing,
       {"screen_misses", screen_misses, "NO\n", lines({"      ", " 1  2 ", " #  # ", " #  # ", " 2  1 ", "      "})});
    on({tiles::kit::roster().name_of(Role::augment)}, {"screen_misses", screen_misses, "NO\n"});
    // Each tile has one link, which carries two bridges, and no number is above 2, so the screen
    // passes.
    on({tiles::kit::roster().name_of(Role::screen)}, {"screen_misses", screen_misses, "YES\n"});

    error(all, "no_sizes", "", "expected the row count and the column count");
    error(all, "sizes_not_numbers", "two 2\n1a1b\n", "expected the row count and the column count");
    // The number does not fit an int, so reading it fails just as for a word, with the same
    // message.
    error(all, "size_beyond_int", "99999999999 1\n1a\n", "expected the row count and the column count");
    error(all, "negative_rows", "-1 2\n1a1b\n", "row count -1 is negative");
    error(all, "negative_columns", "1 -2\n1a1b\n", "column count -2 is negative");
    error(all, "cell_starts_with_letter", "1 2\n1axb\n",
          "the cell at row 0, column 1 starts with neither '.' nor a digit");
    error(all, "cell_starts_with_minus", "2 1\n1a\n-b\n",
          "the cell at row 1, column 0 starts with neither '.' nor a digit");
    // The matching solvers' tables hold 40 by 40 cells; the screen has none.
    error(matching, "rows_above_tables", "41 1\n", "row count 41 is above 40");
    error(matching, "columns_above_tables", "1 41\n", "column count 41 is above 40");
    on({tiles::kit::roster().name_of(Role::screen)}, {"rows_above_tables", "41 1\n", "YES\n"});
    // The 78 dots are 39 empty cells, which with the two tiles make 41 columns. The YES also needs
    // the link to reach across all of them.
    on({tiles::kit::roster().name_of(Role::screen)},
       {"columns_above_tables", "1 41\n1a" + std::string(78, '.') + "1b\n", "YES\n"});
    // The sizes multiply to 2 * 10^18 cells, far more than memory holds, so this passes only while
    // storage follows the cells actually read.
    on({tiles::kit::roster().name_of(Role::screen)},
       {"huge_grid_short_input", "1000000000 2000000000\n1a1b\n", "YES\n"});
    // Each tile needs 3 bridges and its single link carries 2, so the screen must still find the
    // NO on a grid this large.
    on({tiles::kit::roster().name_of(Role::screen)},
       {"huge_grid_number_too_big", "2000000000 2000000000\n3a3b\n", "NO\n"});
    return t;
}

class TileExamples : public ::testing::TestWithParam<Example> {};

TEST_P(TileExamples, PrintsExactly) { testing_suite::expect_case(GetParam().program, GetParam().c); }

// GoogleTest accepts only letters, digits and underscores in these names, so tiles-layered with
// no_rows becomes tiles_layered_no_rows. The names must also be unique: a case name may recur
// across programs, as matchings_differ does, but not twice for the same one.
std::string test_name(const ::testing::TestParamInfo<Example>& info) {
    std::string name = info.param.program + "_" + info.param.c.name;
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, TileExamples, ::testing::ValuesIn(table()), test_name);

}  // namespace
