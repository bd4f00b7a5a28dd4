// The waveform task's checker: the sample lines, exactly.
#include "kit/test_tables.hpp"
#include "tone/kit/kit.hpp"

namespace {

// Runs the kit's checker over rows of a name, an input, an output, the jury's answer and the
// expected verdict. The input alone decides how many samples are due, so an answer of another
// length is a failure of the test and not of the output.
const std::string example = "S 440 0 4\n";
const std::string samples = "-1\n2052\n4097\n6126\n";

// Numbers are compared as a sequence, so line breaks and CRLF do not matter. In the real range,
// 0.5 truncates to index 0 and 3.5 rounds up to 4, which again calls for four samples.
TEST(Checker, JudgesTheSamplesExactly) {
    suite::expect_checks(
        tone::kit::record(),
        {
            {"right", example, samples, samples, "ok 4 numbers"},
            {"one line, CRLF, no final break", example, "-1 2052\r\n4097 6126", samples, "ok 4 numbers"},
            {"empty range", "S 440 5 5\n", "", "", "ok 0 numbers"},
            {"real range", "S 440 0.5 3.5\n", samples, samples, "ok 4 numbers"},
            {"another rounding", example, "-1\n2051\n4097\n6126\n", samples,
             "wrong answer line 2: expected 2052, found 2051"},
            {"a sample short", example, "-1\n2052\n4097\n", samples, "wrong answer expected 4 numbers, found 3"},
            {"a real", example, "-1\n2052.0\n4097\n6126\n", samples,
             "presentation error line 2: expected a 32-bit integer, found '2052.0'"},
            {"a sign", example, "-1\n+2052\n4097\n6126\n", samples,
             "presentation error line 2: expected a 32-bit integer, found '+2052'"},
            {"text after", example, samples + "end\n", samples,
             "presentation error line 5: expected a 32-bit integer, found 'end'"},
            {"answer of another count", example, samples, "-1\n2052\n4097\n",
             "fail the answer has 3 numbers, the input calls for 4"},
            {"invalid input", "X 440 0 4\n", samples, samples,
             "fail the input is not a valid test: line 1, column 1: the wave letter 'X' is not Q, S, T or W"},
        });
}

}  // namespace
