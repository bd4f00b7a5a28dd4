// The piece task's checker: one count a piece, as many as the test has pieces.
#include "kit/test_tables.hpp"
#include "pieces/kit/kit.hpp"

namespace {

// A 2 by 3 board with rows 120 and 011, then three pieces. The single 1 fits on the board's three
// 1s. The pair 12 fits twice, along the top row and, turned, with the 2 above the 1 in the middle
// column. The empty piece fits at all 4 * 5 = 20 offsets. Hence the answer 3, 2, 20.
const std::string example = "2 3\n120\n011\n3\n100\n000\n000\n120\n000\n000\n000\n000\n000\n";

// Faults of the output give "wrong answer" or "presentation error", while faults of the jury's
// answer or the input give "fail", even where output and answer are the same.
TEST(Checker, JudgesACountAPiece) {
    // The limit of 80 is four orientations at 20 offsets, so 81 is the first count refused. In the
    // last row the 4 is a digit for pieces only, and the input is judged before the empty output
    // and answer.
    suite::expect_checks(
        pieces::kit::record(),
        {
            {"right", example, "3\n2\n20\n", "3\n2\n20\n", "ok 3 numbers"},
            {"one line, CRLF, no final break", example, "3 2\r\n20", "3\n2\n20\n", "ok 3 numbers"},
            {"wrong count of a piece", example, "3\n2\n19\n", "3\n2\n20\n",
             "wrong answer line 3: expected 20, found 19"},
            {"a piece short", example, "3\n2\n", "3\n2\n20\n", "wrong answer expected 3 numbers, found 2"},
            {"a piece more", example, "3\n2\n20\n0\n", "3\n2\n20\n", "wrong answer expected 3 numbers, found 4"},
            {"not a number", example, "3\ntwo\n20\n", "3\n2\n20\n",
             "presentation error line 2: expected a 64-bit integer, found 'two'"},
            {"leading zero", example, "3\n2\n020\n", "3\n2\n20\n",
             "presentation error line 3: expected a 64-bit integer, found '020'"},
            {"past 64 bits", example, "3\n2\n99999999999999999999\n", "3\n2\n20\n",
             "presentation error line 3: expected a 64-bit integer, found '99999999999999999999'"},
            {"text after", example, "3\n2\n20\ndone\n", "3\n2\n20\n",
             "presentation error line 4: expected a 64-bit integer, found 'done'"},
            {"answer of another count", example, "3\n2\n", "3\n2\n",
             "fail the answer has 2 numbers, the input calls for 3"},
            {"answer beyond the offsets", example, "3\n2\n81\n", "3\n2\n81\n",
             "fail the answer's line 3: 81 is outside 0 to 80"},
            {"answer negative", example, "3\n2\n-1\n", "3\n2\n-1\n", "fail the answer's line 3: -1 is outside 0 to 80"},
            {"answer not a number", example, "3\n2\n20\n", "3\n2\nx\n",
             "fail the answer's line 3: expected a 64-bit integer, found 'x'"},
            {"invalid input", "2 3\n120\n014\n0\n", "", "",
             "fail the input is not a valid test: line 3, column 3: cell '4' at row 2, column 3 of the board is not "
             "between '0' and '3'"},
        });
}

}  // namespace
