// The set family's checker: the numbers of the listed sets.
#include "family/kit/kit.hpp"
#include "kit/test_tables.hpp"

namespace {

// Feeds the checker rows of input, output and answer and compares its verdict text in full. The
// shared example holds the sets {1, 2, 3}, {1, 2}, {2, 1} and {4}, and its answer is 1 and 3: set
// 0 contains set 1, and set 2 equals set 1 but has the higher number.
const std::string example = "4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n";

TEST(Checker, JudgesTheListedSets) {
    // Each row is a name, the input, the output, the answer and the verdict. 4294967299 is 2^32 +
    // 3, so a reader that cut it to 32 bits would see the expected 3. The last rows give output
    // and answer the same text, so the failure must come from the checks on the answer or the
    // input, not from a difference between the two.
    suite::expect_checks(
        family::kit::record(),
        {
            {"right", example, "1\n3\n", "1\n3\n", "ok 2 numbers"},
            {"one line, CRLF, no final break", example, "1 \r\n 3", "1\n3\n", "ok 2 numbers"},
            {"none listed", "0 3\n", "", "", "ok 0 numbers"},
            {"another set", example, "2\n3\n", "1\n3\n", "wrong answer line 1: expected 1, found 2"},
            {"out of order", example, "3\n1\n", "1\n3\n", "wrong answer line 1: expected 1, found 3"},
            {"a set short", example, "1\n", "1\n3\n", "wrong answer expected 2 numbers, found 1"},
            {"a set more", example, "1\n2\n3\n", "1\n3\n", "wrong answer expected 2 numbers, found 3"},
            {"not a number", example, "1\nthree\n", "1\n3\n",
             "presentation error line 2: expected a 32-bit integer, found 'three'"},
            {"leading zero", example, "01\n3\n", "1\n3\n",
             "presentation error line 1: expected a 32-bit integer, found '01'"},
            {"past 32 bits", example, "1\n4294967299\n", "1\n3\n",
             "presentation error line 2: expected a 32-bit integer, found '4294967299'"},
            {"text after", example, "1\n3\nend\n", "1\n3\n",
             "presentation error line 3: expected a 32-bit integer, found 'end'"},
            {"answer beyond n", example, "1\n4\n", "1\n4\n", "fail the answer's line 2: set 4 is outside 0 to 3"},
            {"answer out of order", example, "3\n1\n", "3\n1\n",
             "fail the answer's line 2: set 1 does not come after set 3"},
            {"answer twice", example, "1\n1\n", "1\n1\n", "fail the answer's line 2: set 1 does not come after set 1"},
            {"invalid input", "2 2\n1 3\n0\n", "1\n", "1\n",
             "fail the input is not a valid test: line 2, column 3: set 0 has member 3 outside 1 to 2"},
        });
}

}  // namespace
