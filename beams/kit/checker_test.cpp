// The beam grid's checker: one 64-bit integer.
#include "beams/kit/kit.hpp"
#include "kit/test_tables.hpp"

namespace {

// A valid test whose answer is 17: starting at 2 gives 2 + 2 * 3 = 8, and starting at 3 gives 3 +
// 3 * 2 = 9.
const std::string example = "1 2\n2 3\n1 2\n";

TEST(Checker, JudgesTheOneAnswer) {
    // Each row holds a name, the input, the solver's output, the jury's answer and the verdict.
    // The checker does not solve the input, so the row of 64-bit ends can pair it with another
    // answer. A malformed output is a presentation error, but a malformed answer is a fail. The
    // input is validated first, so the last row fails although its output matches.
    suite::expect_checks(
        beam_grid::kit::record(),
        {
            {"right", example, "17\n", "17\n", "ok 17"},
            {"CRLF, blanks, no final break", example, "  17 \r\n", "17\n", "ok 17"},
            {"64-bit ends", example, "-9223372036854775808", "-9223372036854775808\n", "ok -9223372036854775808"},
            {"wrong", example, "18\n", "17\n", "wrong answer expected 17, found 18"},
            {"leading zero", example, "017\n", "17\n", "presentation error expected a 64-bit integer, found '017'"},
            {"plus sign", example, "+17\n", "17\n", "presentation error expected a 64-bit integer, found '+17'"},
            {"past 64 bits", example, "9223372036854775808\n", "17\n",
             "presentation error expected a 64-bit integer, found '9223372036854775808'"},
            {"not a number", example, "seventeen\n", "17\n",
             "presentation error expected a 64-bit integer, found 'seventeen'"},
            {"text after", example, "17\n17\n", "17\n", "presentation error text after the answer: '17'"},
            {"broken answer", example, "17\n", "-0\n", "fail the answer: expected a 64-bit integer, found '-0'"},
            {"answer of two", example, "17\n", "17 18\n", "fail the answer has text after it: '18'"},
            {"invalid input", "1 2\n2 3\n1\n", "17\n", "17\n",
             "fail the input is not a valid test: line 4, column 1: the input ends before the stopping length"},
        });
}

}  // namespace
