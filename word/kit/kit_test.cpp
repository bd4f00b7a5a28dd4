// The word validator on exact cases, with any whitespace and in the canonical layout.
#include <gtest/gtest.h>

#include "kit/test_tables.hpp"
#include "word/kit/kit.hpp"

namespace {

using Row = suite::ValidatorRow;
using suite::both;

class WordValidator : public ::testing::TestWithParam<Row> {};

TEST_P(WordValidator, Judges) { suite::expect_verdicts(word::kit::record(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, WordValidator,
    ::testing::ValuesIn(std::vector<Row>{
        Row{"plain", "4 bees\n", "-: ok", "-: ok"},
        Row{"tokens_on_lines", "  4\n\n\tbees", "-: ok", "-:1:1: expected the length, found a blank"},
        Row{"no_final_line_break", "4 bees", "-: ok", "-:1:7: expected a line break, found the end of the input"},
        Row{"two_blanks", "4  bees\n", "-: ok", "-:1:3: expected the word, found a blank"},
        Row{"plus_sign", "+4 bees\n", "-: ok", "-:1:1: expected the length written plainly, found '+4'"},
        Row{"leading_zero", "04 bees\n", "-: ok", "-:1:1: expected the length written plainly, found '04'"},
        Row{"empty_line_after", "4 bees\n\n", "-: ok", "-:2:1: text after the test: a line break"},
        Row{"length_short", "3 apple\n", "-:1:3: the length is 3, but the word has 5 letters",
            "-:1:3: the length is 3, but the word has 5 letters"},
        Row{"length_zero", "0 a\n", "-:1:3: the length is 0, but the word has 1 letter",
            "-:1:3: the length is 0, but the word has 1 letter"},
        Row{"lone_s", "1 s\n", "-:1:3: the word 's' has no letter before its 's', and the task no ending for it",
            "-:1:3: the word 's' has no letter before its 's', and the task no ending for it"},
        Row{"empty", "", "-:1:1: the input ends before the length", "-:1:1: the input ends before the length"},
        Row{"no_word", "3\n", "-:2:1: the input ends before the word", "-:1:2: expected a blank, found a line break"},
        Row{"length_not_a_number", "x apple\n", "-:1:1: expected the length, found 'x'",
            "-:1:1: expected the length, found 'x'"},
        Row{"length_beyond_32_bits", "99999999999 apple\n", "-:1:1: the length is 99999999999, beyond 32 bits",
            "-:1:1: the length is 99999999999, beyond 32 bits"},
        Row{"second_word", "3 gas gas\n", "-:1:7: text after the test: 'gas'",
            "-:1:6: expected a line break, found a blank"},
        Row{"binary_bytes", "2 \x01\xff\n", "-: ok", "-: ok"},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
