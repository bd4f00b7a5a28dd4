// The tile puzzle's checker: YES or NO in any letter case, and nothing else.
#include "kit/test_tables.hpp"
#include "tiles/kit/kit.hpp"

namespace {

const std::string solvable = "2 3\n2a..1b\n1b....\n";

TEST(Checker, JudgesTheVerdictWord) {
    suite::expect_checks(
        tiles::kit::record(),
        {
            {"right", solvable, "YES\n", "YES\n", "ok YES"},
            {"any case, CRLF, no final break", solvable, "\r\n yes", "YES\r\n", "ok YES"},
            {"the jury's answer in any case", solvable, "NO\n", "no\n", "ok NO"},
            {"wrong", solvable, "NO\n", "YES\n", "wrong answer expected YES, found NO"},
            {"another word", solvable, "YEP\n", "YES\n", "presentation error expected YES or NO, found 'YEP'"},
            {"a number", solvable, "1\n", "YES\n", "presentation error expected YES or NO, found '1'"},
            {"nothing", solvable, "", "YES\n", "presentation error expected YES or NO, found the end of the output"},
            {"text after", solvable, "YES\nNO\n", "YES\n", "presentation error text after the answer: 'NO'"},
            {"broken answer", solvable, "YES\n", "MAYBE\n", "fail the answer: expected YES or NO, found 'MAYBE'"},
            {"invalid input", "41 1\n1a\n", "YES\n", "YES\n",
             "fail the input is not a valid test: line 1, column 1: 41 rows, above the limit of 40"},
        });
}

}  // namespace
