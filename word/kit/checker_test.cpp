// The word task's checker: the ending, one token.
#include "kit/test_tables.hpp"
#include "word/kit/kit.hpp"

namespace {

// Covers the order of the checker's tests as well as its verdicts: the input is validated first,
// then the answer is held against the word, and the output comes last.
TEST(Checker, JudgesTheEnding) {
    // A row holds its name, the input, the output, the jury's answer and the expected verdict. In
    // "answer too long" the output equals the answer and ees does end bees, but three letters
    // exceed the limit of two, so the answer itself fails.
    suite::expect_checks(
        word::kit::record(),
        {
            {"right", "4 bees\n", "es\n", "es\n", "ok 'es'"},
            {"CRLF, blanks, no final break", "4 bees\n", " \r\nes", "es\n", "ok 'es'"},
            {"wrong", "4 bees\n", "s\n", "es\n", "wrong answer expected 'es', found 's'"},
            {"letter case counts", "5 apple\n", "E\n", "e\n", "wrong answer expected 'e', found 'E'"},
            {"nothing", "4 bees\n", "\n", "es\n", "presentation error expected a word, found the end of the output"},
            {"text after", "4 bees\n", "es s\n", "es\n", "presentation error text after the answer: 's'"},
            {"answer not an ending", "4 bees\n", "es\n", "ee\n",
             "fail the answer 'ee' is not an ending of one or two letters of the word"},
            {"answer too long", "4 bees\n", "ees\n", "ees\n",
             "fail the answer 'ees' is not an ending of one or two letters of the word"},
            {"empty answer", "4 bees\n", "es\n", "", "fail the answer is empty"},
            {"invalid input", "3 bees\n", "es\n", "es\n",
             "fail the input is not a valid test: line 1, column 3: the length is 3, but the word has 4 letters"},
        });
}

}  // namespace
