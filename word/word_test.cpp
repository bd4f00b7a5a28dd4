/*
 * Runs the word-tail program on a table of short inputs and on one very long word, and compares
 * what it prints with the exact text expected.
 */
#include "testing/run_program.hpp"

using testing_suite::Case;

// Carries one table row into the test body.
class WordTail : public ::testing::TestWithParam<Case> {};

TEST_P(WordTail, PrintsExactly) { testing_suite::expect_case("word-tail", GetParam()); }

// A row holds a name, the input and the output; refused inputs add the error text and exit status
// 1. With "3 bus_stop", position 3 is an s, so the letter before it comes first: us. 99999999999
// does not fit an int, so reading fails with the same message as for a length that is no number.
INSTANTIATE_TEST_SUITE_P(
    Table, WordTail,
    ::testing::ValuesIn(std::vector<Case>{
        Case{"last_letter", "5 apple\n", "e\n"},
        Case{"s_ending", "4 bees\n", "es\n"},
        Case{"gas", "3 gas\n", "as\n"},
        Case{"double_s", "5 glass\n", "ss\n"},
        Case{"two_letters", "2 is\n", "is\n"},
        Case{"upper_case_S_is_plain", "3 GAS\n", "S\n"},
        Case{"one_letter", "1 a\n", "a\n"},
        Case{"tokens_on_lines", "  4\n\n\tbees", "es\n"},
        // Positions come from L: a shorter L reads inside the word.
        Case{"short_length", "3 apple\n", "p\n"},
        Case{"short_length_at_s", "3 bus_stop\n", "us\n"},
        // No letter stands before a first-letter 's': only the 's' is printed.
        Case{"lone_s", "1 s\n", "s\n"},
        Case{"first_letter_s", "1 sun\n", "s\n"},
        Case{"zero_length", "0 apple\n", "", "word-tail: error: length 0 is not between 1 and the length of 'apple'\n",
             1},
        Case{"negative_length", "-3 apple\n", "",
             "word-tail: error: length -3 is not between 1 and the length of 'apple'\n", 1},
        Case{"length_beyond_word", "6 apple\n", "",
             "word-tail: error: length 6 is not between 1 and the length of 'apple'\n", 1},
        Case{"no_word", "3\n", "", "word-tail: error: expected a length and a word\n", 1},
        Case{"empty_input", "", "", "word-tail: error: expected a length and a word\n", 1},
        Case{"length_not_a_number", "x apple\n", "", "word-tail: error: expected a length and a word\n", 1},
        Case{"length_beyond_int", "99999999999 apple\n", "", "word-tail: error: expected a length and a word\n", 1},
    }),
    [](const auto& info) { return info.param.name; });

// The word is built here because it is too long for a row. Position 1000000 holds the s and the
// one before it an x, hence xs.
TEST(WordTailLong, MillionLetterWord) {
    std::string word(1000000, 'x');
    word.back() = 's';
    auto run = testing_suite::run_program("word-tail", "1000000 " + word + "\n");
    EXPECT_EQ(run.out, "xs\n");
    EXPECT_EQ(run.status, 0);
}
