// End-to-end tables for both piece solvers: exact output, errors and status.
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>

#include "pieces/kit/kit.hpp"
#include "pieces/task.hpp"
#include "testing/run_program.hpp"

using testing_suite::Case;

namespace {

using pieces::kit::Role;

// The board of 2 rows, "120" over "011".
const std::string board = "2 3\n120\n011\n";

// Error rows give only what is wrong; the line starts with the program's name.
Case for_program(Case c, const std::string& program) {
    // The case is taken by value, so the shared table row stays as it is for the other solver.
    // Rows with status 0 keep their err untouched.
    if (c.status != 0) c.err = testing_suite::error_line(program, c.err);
    return c;
}

using ProgramCase = std::tuple<std::string, Case>;

std::string case_name(const ::testing::TestParamInfo<ProgramCase>& info) {
    std::string program = std::get<0>(info.param);
    // GoogleTest takes only letters, digits and underscores in a parameter name, so pieces-marks
    // yields names such as pieces_marks_worked_example.
    for (char& ch : program)
        if (ch == '-') ch = '_';
    return program + "_" + std::get<1>(info.param).name;
}

class PiecesTable : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(PiecesTable, PrintsExactly) {
    const auto& [program, c] = GetParam();
    testing_suite::expect_case(program, for_program(c, program));
}

// Evaluated during static initialization, which works because record() builds its kit on the first
// call.
const auto both = ::testing::ValuesIn(pieces::kit::record().solvers);

// An empty piece fits at every offset, from -2 on in both directions: (2 + 2) * (3 + 2) = 20 on
// the usual board, 2 * 5 = 10 without rows, 4 * 2 = 8 without columns and 2 * 2 = 4 without cells.
// The piece 110000000 gives 1, for the pair in the lower row; its half turn is the same shape and
// must not count again. The piece 120000000 gives 2, once along the top row and once turned, with
// the 2 above the 1.
INSTANTIATE_TEST_SUITE_P(
    Answers, PiecesTable,
    ::testing::Combine(both,
                       ::testing::ValuesIn(std::vector<Case>{
                           Case{"worked_example", board + "5\n100000000\n110000000\n000000000\n120000000\n000020010\n",
                                "3\n1\n20\n2\n2\n"},
                           Case{"turns_and_shifts_share_an_answer",
                                board + "6\n120000000\n000000012\n001002000\n000021000\n200100000\n010020000\n",
                                "2\n2\n2\n2\n2\n2\n"},
                           Case{"any_whitespace_between_cells",
                                "2\n3 1 2\t0\n\n0 1\r\n1\n2\n1 0 0\n000\n\v\f000\n000000000", "3\n20\n"},
                           // Typed in the corner or away from it, repeated, answered 0: each
                           // prints what a fresh count would.
                           Case{"repeats_turns_and_zero_answers",
                                board + "13\n120000000\n100200000\n000000012\n000000012\n300000000\n300000000\n"
                                        "000000000\n000000000\n010100000\n001010000\n100010000\n000011010\n000011010\n",
                                "2\n2\n2\n2\n0\n0\n20\n20\n1\n1\n1\n0\n0\n"},
                           Case{"a_4_never_matches", board + "2\n400000000\n140000000\n", "0\n0\n"},
                           Case{"no_pieces", board + "0\n", ""},
                           Case{"no_rows", "0 3\n3\n100000000\n000000000\n000000000\n", "0\n10\n10\n"},
                           Case{"no_columns", "2 0\n2\n000000000\n010000000\n", "8\n0\n"},
                           Case{"no_cells", "0 0\n1\n000000000\n", "4\n"},
                       })),
    case_name);

// These rows hold for both solvers, so they use only faults that do not depend on which characters
// a solver accepts as cells. In largest_sizes the product is about 4.6 * 10^18, which fits in 64
// bits but not in 32, so a check done in int would not see the true value.
INSTANTIATE_TEST_SUITE_P(
    BadInput, PiecesTable,
    ::testing::Combine(
        both,
        ::testing::ValuesIn(std::vector<Case>{
            Case{"empty_input", "", "", "expected the row count", 1},
            Case{"size_not_a_number", "two 3\n", "", "expected the row count", 1},
            Case{"size_beyond_int", "2147483648 1\n", "", "expected the row count", 1},
            Case{"no_column_count", "2\n", "", "expected the column count", 1},
            Case{"negative_rows", "-1 3\n", "", "row count -1 is negative", 1},
            Case{"negative_columns", "2 -3\n", "", "column count -3 is negative", 1},
            Case{"offsets_beyond_int_without_rows", "0 1073741822\n0\n", "",
                 "a board of 0 by 1073741822 is too large: (n + 2) times (m + 2) is beyond 2147483647", 1},
            Case{"offsets_beyond_int", "46339 46339\n", "",
                 "a board of 46339 by 46339 is too large: (n + 2) times (m + 2) is beyond 2147483647", 1},
            Case{"largest_sizes", "2147483647 2147483647\n", "",
                 "a board of 2147483647 by 2147483647 is too large: (n + 2) times (m + 2) is beyond 2147483647", 1},
            Case{"board_ends_early", "2 3\n120\n01", "", "input ends before row 2, column 3 of the board", 1},
            Case{"no_piece_count", board, "", "expected the piece count", 1},
            Case{"negative_piece_count", board + "-1\n", "", "piece count -1 is negative", 1},
            Case{"no_piece", board + "1\n", "", "input ends before row 1, column 1 of piece 1", 1},
            // The answers before the incomplete piece stay printed.
            Case{"piece_ends_early", board + "3\n100000000\n000000000\n11", "3\n20\n",
                 "input ends before row 1, column 3 of piece 3", 1},
        })),
    case_name);

// Only the code table limits its cells: they become base-5 digits of an index into cmat, and empty
// piece cells are filled with 0 to 3 only, so a 4 on the board would be missed. The character '/'
// comes just before '0' and tests the lower bound. The literals are split after \x01 and \xA9
// because a hex escape would otherwise swallow the zeros that follow.
INSTANTIATE_TEST_SUITE_P(
    DigitsOnly, PiecesTable,
    ::testing::Combine(::testing::Values(pieces::kit::roster().name_of(Role::code_table)),
                       ::testing::ValuesIn(std::vector<Case>{
                           Case{"board_digit_beyond_3", "1 2\n14\n0\n", "",
                                "cell '4' at row 1, column 2 of the board is not between '0' and '3'", 1},
                           Case{"board_letter", "2 1\n1\na\n0\n", "",
                                "cell 'a' at row 2, column 1 of the board is not between '0' and '3'", 1},
                           Case{"board_character_below_0", "1 1\n/\n", "",
                                "cell '/' at row 1, column 1 of the board is not between '0' and '3'", 1},
                           Case{"piece_digit_beyond_4", "1 1\n1\n2\n100000000\n000005000\n", "1\n",
                                "cell '5' at row 2, column 3 of piece 2 is not between '0' and '4'", 1},
                           Case{"piece_control_byte",
                                "1 1\n1\n1\n00\x01"
                                "000000\n",
                                "", "cell byte 0x01 at row 1, column 3 of piece 1 is not between '0' and '4'", 1},
                           Case{"piece_high_byte",
                                "1 1\n1\n1\n\xC3\xA9"
                                "0000000\n",
                                "", "cell byte 0xC3 at row 1, column 1 of piece 1 is not between '0' and '4'", 1},
                       })),
    case_name);

// On the board ab over ba, the piece ab fits once in each of its four orientations, which gives 4.
// Cells are single bytes, so the two bytes of one UTF-8 letter fill two columns. The largest board
// is left to direct matching, as the code table would visit all of its 2147483646 offsets even
// with no piece to answer.
INSTANTIATE_TEST_SUITE_P(
    AnyCharacter, PiecesTable,
    ::testing::Combine(::testing::Values(pieces::kit::roster().name_of(Role::direct_matching)),
                       ::testing::ValuesIn(std::vector<Case>{
                           Case{"letters", "2 2\nab\nba\n3\nab0000000\na00000000\n0000000a5\n", "4\n2\n0\n"},
                           Case{"high_bytes",
                                "1 2\n\xC3\xA9\n1\n\xC3\xA9"
                                "0000000\n",
                                "1\n"},
                           // The largest board without rows: nothing to allocate, no piece to scan.
                           Case{"largest_board_without_rows", "0 1073741821\n0\n", ""},
                       })),
    case_name);

// Under a memory limit small enough to hit.
testing_suite::Run run_in_mib(int mib, const std::string& program, const std::string& input) {
    // ulimit -v counts in KiB, hence the factor of 1024. The limit is set in the shell, so the
    // test process keeps its own memory; exec then replaces the shell with the program, whose exit
    // status is the one seen. With && the program does not run if the limit could not be set.
    return testing_suite::run_program(
        "/bin/sh", input,
        {"-c", "ulimit -v " + std::to_string(mib * 1024) + " && exec " + testing_suite::program_path(program)});
}

// Rows and cells come into being as they are read: a board that the input
// only claims costs nothing, and the run reports where the input ends.
TEST(PiecesMemory, ClaimedBoardBeyondMemory) {
    // AddressSanitizer reserves far more address space than these limits allow, so a program built
    // with it could not start.
    SKIP_IN_SANITIZER_BUILD();
    struct Claim {
        std::string input;
        std::string end;
    };
    // All three sizes pass the check on offsets, so the error has to come from reading. Storage
    // reserved from the claim would fail first: 500000000 and 300000000 cells exceed the 268435456
    // bytes of the limit at one byte each, and 22222222 rows leave about 12 bytes a row.
    for (const std::string& program : pieces::kit::record().solvers)
        for (const auto& [input, end] :
             {Claim{"22222222 2\n12", "row 2, column 1"}, Claim{"1 500000000\n", "row 1, column 1"},
              Claim{"30000 10000\n", "row 1, column 1"}}) {
            const auto run = run_in_mib(256, program, input);
            EXPECT_EQ(run.out, "") << program;
            EXPECT_EQ(run.err, testing_suite::error_line(program, "input ends before " + end + " of the board"));
            EXPECT_EQ(run.status, 1) << program;
        }
}

// The input holds every cell of a board larger than the whole limit.
TEST(PiecesMemory, HeldBoardBeyondMemory) {
    SKIP_IN_SANITIZER_BUILD();
    // 40000000 cells against 33554432 bytes. The limit must still let the program start, and for
    // pieces-marks it also covers the static table of 1953140 ints, about 7.5 MiB at 4 bytes each.
    std::string input = "4000 10000\n";
    const std::string row = std::string(10000, '1') + "\n";
    for (int r = 0; r < 4000; ++r) input += row;
    // With the piece count the input is complete, so the only thing left to fail is the
    // allocation.
    input += "0\n";
    for (const std::string& program : pieces::kit::record().solvers) {
        const auto run = run_in_mib(32, program, input);
        EXPECT_EQ(run.out, "") << program;
        EXPECT_EQ(run.err, testing_suite::error_line(program, "cannot allocate a board of 4000 by 10000"));
        EXPECT_EQ(run.status, 1) << program;
    }
}

// A board without columns has no row to hold, however tall.
TEST(PiecesMemory, TallBoardWithoutColumns) {
    SKIP_IN_SANITIZER_BUILD();
    for (const std::string& program : pieces::kit::record().solvers) {
        // The piece count follows the sizes directly, as the solvers need no empty line per row.
        // The empty piece fits at all (100000000 + 2) * (0 + 2) = 200000004 offsets.
        const auto run = run_in_mib(256, program, "100000000 0\n1\n000000000\n");
        EXPECT_EQ(run.out, "200000004\n") << program;
        EXPECT_EQ(run.err, "") << program;
        EXPECT_EQ(run.status, 0) << program;
    }
}

// A board of about 23000 by 23000 would be needed to reach this end to end.
TEST(PiecesAnswer, SumBeyondIntThrows) {
    // INT_MAX itself is still a valid answer; only the next addition must throw.
    int total = INT_MAX - 1;
    pieces::add_to_answer(total, 1);
    EXPECT_EQ(total, INT_MAX);
    EXPECT_THROW(pieces::add_to_answer(total, 1), std::overflow_error);
}

// pieces-marks adds an orientation's counts at once, a sum that may pass int
// by itself; cut to 32 bits, this one would add 5.
TEST(PiecesAnswer, AmountBeyondIntThrows) {
    int total = 0;
    // The shift is done in 64 bits, since shifting a 32-bit int by 32 is undefined.
    EXPECT_THROW(pieces::add_to_answer(total, (std::int64_t{1} << 32) + 5), std::overflow_error);
}

}  // namespace
