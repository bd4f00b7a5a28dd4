// The word validator on exact cases, with any whitespace and in the canonical layout.
#include <gtest/gtest.h>

#include "kit/test_tables.hpp"
#include "word/kit/kit.hpp"

namespace {

using Row = suite::ValidatorRow;
using suite::both;

// Adds nothing to the base class; it gives the table below a suite name.
class WordValidator : public ::testing::TestWithParam<Row> {};

// One row checks a test under both layouts.
TEST_P(WordValidator, Judges) { suite::expect_verdicts(word::kit::record(), GetParam()); }

// both() expects one verdict for the two layouts; a Row lists that for any whitespace first, then
// the canonical one. For "3\n" the first skips the line break and misses the word at 2:1, the
// second stops at the break, 1:2. Row names become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WordValidator,
    ::testing::ValuesIn(std::vector<Row>{
        both("plain", "4 bees\n", "-: ok"),
        Row{"tokens_on_lines", "  4\n\n\tbees", "-: ok", "-:1:1: expected the length, found a blank"},
        Row{"no_final_line_break", "4 bees", "-: ok", "-:1:7: expected a line break, found the end of the input"},
        both("length_short", "3 apple\n", "-:1:3: the length is 3, but the word has 5 letters"),
        both("length_zero", "0 a\n", "-:1:3: the length is 0, but the word has 1 letter"),
        both("lone_s", "1 s\n", "-:1:3: the word 's' has no letter before its 's', and the task no ending for it"),
        Row{"no_word", "3\n", "-:2:1: the input ends before the word", "-:1:2: expected a blank, found a line break"},
        Row{"second_word", "3 gas gas\n", "-:1:7: text after the test: 'gas'",
            "-:1:6: expected a line break, found a blank"},
        both("binary_bytes", "2 \x01\xff\n", "-: ok"),
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
