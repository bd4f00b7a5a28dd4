// The piece kit on exact cases: the validator with any whitespace and in the
// canonical layout, and the kit's agreement rule.
#include <gtest/gtest.h>

#include "kit/test_tables.hpp"
#include "pieces/kit/kit.hpp"

namespace {

using pieces::kit::Role;

using Row = suite::ValidatorRow;
using suite::both;

// Each row is a test text with two verdicts: the first for reading with any whitespace, the second
// for the canonical layout. A row built by both() expects the same verdict from the two.
class PiecesValidator : public ::testing::TestWithParam<Row> {};

TEST_P(PiecesValidator, Judges) { suite::expect_verdicts(pieces::kit::record(), GetParam()); }

// The same text as the example in record(), with each piece on three lines, so it passes in the
// canonical layout too.
const std::string worked_example = "2 3\n120\n011\n3\n100\n000\n000\n120\n000\n000\n000\n000\n000\n";
// The tail of the message that check_offsets builds; the two rows for oversized boards put their
// own sizes in front of it.
const std::string too_large = " is too large: (n + 2) times (m + 2) is beyond 2147483647";

INSTANTIATE_TEST_SUITE_P(
    Valid, PiecesValidator,
    ::testing::ValuesIn(std::vector<Row>{
        both("worked_example", worked_example, "-: ok"),
        both("pieces_with_a_4", "1 1\n3\n2\n400\n000\n000\n444\n444\n444\n", "-: ok"),
        both("no_pieces", "1 1\n3\n0\n", "-: ok"),
        both("no_rows", "0 3\n1\n100\n000\n000\n", "-: ok"),
        both("no_columns_an_empty_line_per_row", "2 0\n\n\n1\n000\n000\n000\n", "-: ok"),
        Row{"no_columns_without_lines", "2 0\n1\n000\n000\n000\n", "-: ok", "-:2:1: expected a line break, found '1'"},
        Row{"tall_board_without_columns", "1000000 0\n0\n", "-: ok", "-:2:1: expected a line break, found '0'"},
        both("largest_board", "0 1073741821\n0\n", "-: ok"),
        Row{"cells_one_blank_apart", "2 3\n1 2 0\n0 1 1\n0\n", "-: ok",
            "-:2:2: expected row 1, column 2 of the board, found a blank"},
        Row{"piece_on_one_line", "1 1\n1\n1\n100000000\n", "-: ok", "-:4:4: expected a line break, found '0'"},
        Row{"any_whitespace", "\t2\n3 1\r\n2\v0 0\f1 1\n1 0\n0 0 0 0 0 0 0 0 \n", "-: ok",
            "-:1:1: expected the row count, found a tab"},
        Row{"no_final_line_break", "1 1\n1\n1\n100\n000\n000", "-: ok",
            "-:6:4: expected a line break, found the end of the input"},
    }),
    [](const auto& info) { return info.param.name; });

// One column more than the largest valid board gives 2 * 1073741824 = 2147483648, and 46341 *
// 46341 is 2147488281; both are refused at the column count, before any cell is read. The
// 700000000 rows pass that check, as 700000002 * 3 = 2100000006, so the error comes from the
// absent second row. With any whitespace a row that is too long shows up late: the last 0 of 120
// is taken as the piece count, and the real count becomes text after the test.
INSTANTIATE_TEST_SUITE_P(
    Invalid, PiecesValidator,
    ::testing::ValuesIn(std::vector<Row>{
        both("negative_rows", "-1 3\n", "-:1:1: the row count is -1, below the lowest of 0"),
        Row{"no_column_count", "2\n", "-:2:1: the input ends before the column count",
            "-:1:2: expected a blank, found a line break"},
        both("negative_columns", "2 -3\n", "-:1:3: the column count is -3, below the lowest of 0"),
        both("offsets_beyond_32_bits_without_rows", "0 1073741822\n0\n",
             "-:1:3: a board of 0 by 1073741822" + too_large),
        both("offsets_beyond_32_bits", "46339 46339\n", "-:1:7: a board of 46339 by 46339" + too_large),
        both("board_ends_early", "2 3\n120\n01", "-:3:3: the input ends before row 2, column 3 of the board"),
        both("claimed_rows_never_written", "700000000 1\n1\n",
             "-:3:1: the input ends before row 2, column 1 of the board"),
        both("board_digit_beyond_3", "1 2\n14\n0\n",
             "-:2:2: cell '4' at row 1, column 2 of the board is not between '0' and '3'"),
        both("board_letter", "2 1\n1\na\n0\n",
             "-:3:1: cell 'a' at row 2, column 1 of the board is not between '0' and '3'"),
        Row{"row_too_long", "1 2\n120\n0\n", "-:3:1: text after the test: '0'",
            "-:2:3: expected a line break, found '0'"},
        both("no_piece_count", "1 1\n1\n", "-:3:1: the input ends before the piece count"),
        both("negative_piece_count", "1 1\n1\n-1\n", "-:3:1: the piece count is -1, below the lowest of 0"),
        both("piece_digit_beyond_4", "1 1\n1\n2\n100\n000\n000\n000\n005\n000\n",
             "-:8:3: cell '5' at row 2, column 3 of piece 2 is not between '0' and '4'"),
        both("piece_control_byte", "1 1\n1\n1\n00\x01\n000\n000\n",
             "-:4:3: cell byte 0x01 at row 1, column 3 of piece 1 is not between '0' and '4'"),
        both("piece_high_byte", "1 1\n1\n1\n\xC3\xA9\n000\n000\n",
             "-:4:1: cell byte 0xC3 at row 1, column 1 of piece 1 is not between '0' and '4'"),
        both("piece_ends_early", "1 1\n1\n2\n100\n000\n000\n11",
             "-:7:3: the input ends before row 1, column 3 of piece 2"),
        both("claimed_pieces_never_written", "1 1\n1\n2000000000\n100\n000\n000\n",
             "-:7:1: the input ends before row 1, column 1 of piece 2"),
        both("text_after_the_pieces", "0 0\n0\n0\n", "-:3:1: text after the test: '0'"),
    }),
    [](const auto& info) { return info.param.name; });

// The rule is identical_outputs (kit/kit_test.cpp) on both solvers.
TEST(PiecesAgreement, AsksForIdenticalOutputs) {
    const suite::AgreementRow<Role> row{
        .name = "an_answer_missing",
        .outs = {{Role::code_table, "1\n2\n3\n"}, {Role::direct_matching, "1\n2\n"}},
        .finding = "pieces-memo disagrees with pieces-marks from output line 3",
    };
    EXPECT_EQ(suite::finding_on(pieces::kit::record(), "", row, pieces::kit::roster()), row.finding);
}

}  // namespace
