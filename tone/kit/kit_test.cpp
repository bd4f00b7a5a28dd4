// The waveform kit: its programs by form and rounding, the validator on exact
// cases in both layouts, the agreement rule in any order of the outcomes, and
// the mix of tests the generator writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "kit/test_tables.hpp"
#include "tone/kit/kit.hpp"

namespace {

using tone::kit::Form;
using tone::kit::Rounding;

// Tests the kit from three sides: a table of inputs with the validator's verdicts, a table of
// program outputs with the agreement rule's findings, and a count of what 300 generated tests
// contain. The agreement rows pass through outcomes_of, which turns them into named outcomes, and
// run once in roster order and again in many other orders. This array gives the meaning of the
// positions in those rows, so its order must match the order in which the rows list their outputs.
constexpr Rounding roundings[] = {Rounding::nearest, Rounding::down, Rounding::up, Rounding::zero};

using suite::both;
using suite::ValidatorRow;

// Adds nothing to the fixture; it gives the table below and the test body a common name to meet
// under.
class ToneValidator : public ::testing::TestWithParam<ValidatorRow> {};

// A row made by both expects one verdict in either layout. A ValidatorRow written out holds two,
// first for free whitespace, then for the strict layout.
TEST_P(ToneValidator, Judges) { suite::expect_verdicts(tone::kit::record(), GetParam()); }

// Opens the verdict on a test that is valid but that the legacy form cannot read. Each row appends
// the quoted number at which that form stops, the first one if several would do.
const std::string legacy_refuse =
    "-: ok; tone-nearest-legacy, tone-down-legacy, tone-up-legacy, tone-zero-legacy will refuse it: they read whole "
    "numbers of 32 bits, not ";
// Serves two rows: after a point it is an ordinary fraction, and as a whole number it exceeds the
// largest double. Both messages must quote it cut short.
const std::string million_digits(1000000, '7');

// Positions are line and column counted from 1, so in "Q 0 -2147483649 0" the start stands at 1:5.
// The start is judged after truncation, which lets -2147483648.9 pass as the lowest index, while
// the end is judged as written, so -2147483648.5 is refused. A token that stops early leaves its
// rest to the next item: 0x10 reads as the frequency 0, and x10 is then met where the start should
// be.
INSTANTIATE_TEST_SUITE_P(
    Table, ToneValidator,
    ::testing::ValuesIn(std::vector<ValidatorRow>{
        both("plain", "S 440 0 4\n", "-: ok"),
        both("every_letter_and_an_empty_range", "Q 11025 5 -7\n", "-: ok"),
        both("triangle_negative_frequency", "T -11025 0 8\n", "-: ok"),
        both("sawtooth_whole_32_bit_range", "W 440 -2147483648 2147483647\n", "-: ok"),
        both("signs_and_leading_zeros_are_whole", "S +440 -0 007\n", "-: ok"),
        both("lowest_start_zero_padded", "Q 0 -002147483648 -2147483647\n", "-: ok"),
        both("leading_zeros_by_the_million", "S " + std::string(1000000, '0') + "440 0 3\n", "-: ok"),
        // Reals: valid, but the legacy form stops at the first point or exponent.
        both("fractional_range", "W 11025 0.5 3.5\n", legacy_refuse + "'0.5'"),
        both("fractional_frequency_named_first", "S 440.5 0 3.5\n", legacy_refuse + "'440.5'"),
        both("exponent", "S 4.4e2 0 3\n", legacy_refuse + "'4.4e2'"),
        both("point_without_fraction", "S 440. 0 3\n", legacy_refuse + "'440.'"),
        both("fraction_without_whole_part", "S .5 0 3\n", legacy_refuse + "'.5'"),
        both("whole_beyond_32_bits", "S 3000000000 0 3\n", legacy_refuse + "'3000000000'"),
        both("whole_just_below_32_bits", "S -2147483649 0 3\n", legacy_refuse + "'-2147483649'"),
        both("tiny_real_reads_as_zero", "S 1e-400 0 3\n", legacy_refuse + "'1e-400'"),
        both("start_truncates_to_the_lowest_index", "Q 0 -2147483648.9 -2147483647\n",
             legacy_refuse + "'-2147483648.9'"),
        both("long_fraction_cut_short", "S 0." + million_digits + " 0 3\n",
             legacy_refuse + "'0.777777777777777777...'"),
        // The index range.
        both("start_below_32_bits", "Q 0 -2147483649 0\n",
             "-:1:5: the start '-2147483649' truncates to an index outside -2147483648 to 2147483647"),
        both("start_above_32_bits", "S 440 2147483648 2147483649\n",
             "-:1:7: the start '2147483648' truncates to an index outside -2147483648 to 2147483647"),
        both("end_fraction_above_32_bits", "S 440 0 2147483647.5\n",
             "-:1:9: the end '2147483647.5' is outside -2147483648 to 2147483647"),
        both("end_exponent_below_32_bits", "S 440 0 -3e9\n",
             "-:1:9: the end '-3e9' is outside -2147483648 to 2147483647"),
        both("end_fraction_below_32_bits", "S 440 0 -2147483648.5\n",
             "-:1:9: the end '-2147483648.5' is outside -2147483648 to 2147483647"),
        // The letter.
        both("lower_case_letter", "s 440 0 3\n", "-:1:1: the wave letter 's' is not Q, S, T or W"),
        both("digit_as_letter", "4 440 0 3\n", "-:1:1: the wave letter '4' is not Q, S, T or W"),
        both("binary_letter", "\xff 440 0 3\n", "-:1:1: the wave letter byte 0xFF is not Q, S, T or W"),
        ValidatorRow{"letter_against_the_frequency", "Q440 0 3\n", "-: ok", "-:1:2: expected a blank, found '4'"},
        // Layout.
        ValidatorRow{"tokens_on_lines", "S\n440\n\t0   3", "-: ok", "-:1:2: expected a blank, found a line break"},
        ValidatorRow{"no_final_line_break", "S 440 0 3", "-: ok",
                     "-:1:10: expected a line break, found the end of the input"},
        ValidatorRow{"fifth_number", "S 440 0 3 4\n", "-:1:11: text after the test: '4'",
                     "-:1:10: expected a line break, found a blank"},
        // Missing or malformed numbers.
        ValidatorRow{"no_end", "S 440 0\n", "-:2:1: the input ends before the end",
                     "-:1:8: expected a blank, found a line break"},
        both("word_for_frequency", "S abc 0 3\n", "-:1:3: expected the frequency, found 'abc'"),
        both("exponent_without_digits", "S 1e 0 3\n", "-:1:3: expected the frequency, found '1e'"),
        both("not_a_number", "S nan 0 3\n", "-:1:3: expected the frequency, found 'nan'"),
        ValidatorRow{"hexadecimal_stops_after_its_zero", "S 0x10 0 3\n", "-:1:4: expected the start, found 'x10'",
                     "-:1:4: expected a blank, found 'x'"},
        both("binary_number", "S \x01\x02 0 3\n", "-:1:3: expected the frequency, found '\\x01\\x02'"),
        both("beyond_the_largest_real", "S 1e400 0 3\n", "-:1:3: the frequency is 1e400, beyond the largest double"),
        both("million_digits_beyond_the_largest_real", "S " + million_digits + " 0 3\n",
             "-:1:3: the frequency is 77777777777777777777..., beyond the largest double"),
    }),
    [](const auto& info) { return info.param.name; });

// One test's outputs: the current form's four roundings and the legacy
// form's, each in the order nearest, down, up, zero; a form without outputs did not run.
struct AgreementRow {
    // Becomes part of the gtest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    // Holds four outputs or none; the index of an output selects its rounding.
    std::vector<std::string> current;
    // Left empty for a real-valued test, which the legacy programs do not run.
    std::vector<std::string> legacy;
    std::string finding;  // empty when the outcomes agree
};

// gtest finds this overload by argument-dependent lookup and shows the row's name in place of a
// dump of its bytes.
void PrintTo(const AgreementRow& row, std::ostream* os) { *os << row.name; }

// Output k of a form goes to the program with roundings[k], so the third output of the current
// form belongs to tone-up. A form with an empty list adds no outcome.
std::vector<suite::Outcome> outcomes_of(const AgreementRow& row) {
    std::vector<suite::Outcome> outcomes;
    // The pairs copy the row's lists and live until the loop ends, so the bound references stay
    // valid.
    for (const auto& [form, outs] : {std::pair{Form::current, row.current}, std::pair{Form::legacy, row.legacy}})
        for (std::size_t k = 0; k < outs.size(); ++k)
            outcomes.push_back({{outs[k], "", 0}, tone::kit::roster().name_of({form, roundings[k]})});
    return outcomes;
}

// The outcomes in a good sample of orders: every rotation, each reversed, and
// some shuffles.
std::vector<std::vector<suite::Outcome>> reorderings(const std::vector<suite::Outcome>& outcomes) {
    std::vector<std::vector<suite::Outcome>> orders;
    // Eight outcomes give 16 orders here and 36 with the shuffles. The first rotation, by 0, is
    // the given order itself.
    for (std::size_t k = 0; k < outcomes.size(); ++k) {
        auto rotated = outcomes;
        // Brings outcome k to the front, so each outcome comes first once.
        std::rotate(rotated.begin(), rotated.begin() + static_cast<std::ptrdiff_t>(k), rotated.end());
        orders.push_back(rotated);
        // Works on the same copy after it was stored, which now puts outcome k last.
        std::reverse(rotated.begin(), rotated.end());
        orders.push_back(rotated);
    }
    // The fixed seed makes a failing order come up again on the next run.
    suite::Random random(17);
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        auto shuffled = outcomes;
        // A Fisher-Yates shuffle: the last of the first k places is swapped with one of them,
        // itself included. The bounds of between are inclusive, hence the k - 1; lists of one or
        // none skip the loop.
        for (std::size_t k = shuffled.size(); k > 1; --k)
            std::swap(shuffled[k - 1],
                      shuffled[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(k) - 1))]);
        orders.push_back(shuffled);
    }
    return orders;
}

class ToneRule : public ::testing::TestWithParam<AgreementRow> {};

// agree does not use its input, so the first argument has no effect. No finding becomes the empty
// text that the agreeing rows hold.
TEST_P(ToneRule, Reports) {
    const AgreementRow& row = GetParam();
    EXPECT_EQ(tone::kit::agree("", outcomes_of(row)).value_or(""), row.finding);
}

// Holds because agree looks the outcomes up by program name in roster order; a rule that walked
// the outcomes directly would name another program first in some orders. A failure prints the
// order that caused it.
TEST_P(ToneRule, ReportsTheSameInAnyOrder) {
    const AgreementRow& row = GetParam();
    // The orders are copies, so they outlive the temporary list they were made from.
    for (const auto& outcomes : reorderings(outcomes_of(row))) {
        std::string order;
        for (const suite::Outcome& outcome : outcomes) order += outcome.program + " ";
        EXPECT_EQ(tone::kit::agree("", outcomes).value_or(""), row.finding) << order;
    }
}

// In the order nearest, down, up, zero. It passes the rule, so many rows use it for one form to
// make sure that the finding stems from the other.
const std::vector<std::string> half = {"-1\n", "-1\n", "0\n", "0\n"};  // y = -0.5 exactly

// Rows with several faults fix which one is reported: an unreadable output comes before differing
// counts, and the current form before the legacy one. The row at the 64-bit ends would overflow if
// the rule subtracted floor from ceiling. In second_line the first line agrees, and then -1 and 0
// call for a truncation of 0 where tone-zero prints 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ToneRule,
    ::testing::ValuesIn(std::vector<AgreementRow>{
        AgreementRow{"roundings_of_one_value", half, half, ""},
        AgreementRow{"forms_may_differ", half, {"3\n", "3\n", "3\n", "3\n"}, ""},
        AgreementRow{"negative_values_truncate_up", {"-7\n", "-8\n", "-7\n", "-7\n"}, half, ""},
        AgreementRow{"no_samples", {"", "", "", ""}, {"", "", "", ""}, ""},
        AgreementRow{"up_two_above_down",
                     {"-1\n", "-1\n", "1\n", "0\n"},
                     half,
                     "tone-down, tone-up disagree at line 1: -1 and 1 are not one floor and ceiling"},
        AgreementRow{"up_below_down",
                     {"0\n", "0\n", "-1\n", "0\n"},
                     half,
                     "tone-down, tone-up disagree at line 1: 0 and -1 are not one floor and ceiling"},
        AgreementRow{"values_at_the_64_bit_ends",
                     {"0\n", "-9223372036854775808\n", "9223372036854775807\n", "0\n"},
                     half,
                     "tone-down, tone-up disagree at line 1: -9223372036854775808 and 9223372036854775807 are not one "
                     "floor and ceiling"},
        AgreementRow{"zero_not_truncation",
                     {"-1\n", "-1\n", "0\n", "-1\n"},
                     half,
                     "tone-zero, tone-down, tone-up disagree at line 1: -1 is not the truncation between -1 and 0"},
        AgreementRow{"nearest_elsewhere",
                     half,
                     {"5\n", "-1\n", "0\n", "0\n"},
                     "tone-nearest-legacy, tone-down-legacy, tone-up-legacy disagree at line 1: 5 is neither of -1 "
                     "and 0"},
        AgreementRow{"second_line",
                     {"1\n-1\n", "1\n-1\n", "1\n0\n", "1\n1\n"},
                     {"1\n2\n", "1\n2\n", "1\n2\n", "1\n2\n"},
                     "tone-zero, tone-down, tone-up disagree at line 2: 1 is not the truncation between -1 and 0"},
        AgreementRow{"current_form_first",
                     {"-1\n", "-1\n", "1\n", "0\n"},
                     {"5\n", "-1\n", "0\n", "0\n"},
                     "tone-down, tone-up disagree at line 1: -1 and 1 are not one floor and ceiling"},
        AgreementRow{"line_counts",
                     half,
                     {"-1\n", "-1\n-1\n", "0\n", "0\n"},
                     "the line counts differ: tone-nearest 1, tone-down 1, tone-up 1, tone-zero 1, tone-nearest-legacy "
                     "1, tone-down-legacy 2, tone-up-legacy 1, tone-zero-legacy 1"},
        AgreementRow{
            "not_samples", {"-1\n", "-1\n", "x\n", "0\n"}, half, "tone-up prints something other than sample lines"},
        AgreementRow{"first_not_samples_in_program_order",
                     {"-1\n", "-1\n", "0\n", "0"},
                     {"-1\n", "1.5\n", "0\n", "0\n"},
                     "tone-zero prints something other than sample lines"},
        AgreementRow{
            "empty_line", {"-1\n", "-1\n", "0\n", "\n"}, half, "tone-zero prints something other than sample lines"},
        // Real-valued tests: the legacy form does not run.
        AgreementRow{"current_form_alone", half, {}, ""},
        AgreementRow{"current_form_alone_checked",
                     {"-1\n", "-1\n", "0\n", "-1\n"},
                     {},
                     "tone-zero, tone-down, tone-up disagree at line 1: -1 is not the truncation between -1 and 0"},
        AgreementRow{"current_form_alone_line_counts",
                     {"-1\n", "-1\n", "0\n0\n", "0\n"},
                     {},
                     "the line counts differ: tone-nearest 1, tone-down 1, tone-up 2, tone-zero 1"},
    }),
    [](const auto& info) { return info.param.name; });

// A form missing one of its programs cannot be checked line by line; the
// line counts still are.
TEST(ToneRule, ChecksOnlyFormsWhoseFourProgramsRan) {
    // The current form lacks tone-nearest and tone-up, so the 5 from tone-zero goes unnoticed. The
    // legacy form is complete and agrees.
    std::vector<suite::Outcome> outcomes = {
        {{"-1\n", "", 0}, "tone-down"},           {{"5\n", "", 0}, "tone-zero"},
        {{"-1\n", "", 0}, "tone-nearest-legacy"}, {{"-1\n", "", 0}, "tone-down-legacy"},
        {{"0\n", "", 0}, "tone-up-legacy"},       {{"0\n", "", 0}, "tone-zero-legacy"},
    };
    EXPECT_EQ(tone::kit::agree("", outcomes).value_or(""), "");
    // An empty output is well formed with zero samples, which breaks the equal counts. The program
    // is added last yet named first, as the message follows the roster.
    outcomes.push_back({{"", "", 0}, "tone-nearest"});
    EXPECT_EQ(tone::kit::agree("", outcomes).value_or(""),
              "the line counts differ: tone-nearest 0, tone-down 1, tone-zero 1, tone-nearest-legacy 1, "
              "tone-down-legacy 1, tone-up-legacy 1, tone-zero-legacy 1");
}

// What the programs tell apart: every letter, real-valued tests (which leave
// out the legacy form) and whole ones, empty ranges, quarter-turn frequencies,
// and ranges against both 32-bit ends.
TEST(ToneGenerator, MixesWhatTheProgramsTellApart) {
    // Takes each letter once, so after sorting it equals QSTW exactly when all four were drawn and
    // no other was.
    std::string letters;
    int reals = 0, empty = 0, quarter_turns = 0, lowest_start = 0, highest_end = 0;
    for (int run = 1; run <= 300; ++run) {
        // Each run has its own seed, so one run's test does not depend on how many numbers earlier
        // runs drew.
        suite::Random random(suite::run_seed(3, run));
        const suite::Test test = tone::kit::generate(random, suite::Size::small);
        // Extraction skips any whitespace, so tests with scattered blanks are read like plain
        // ones.
        std::istringstream in(test.input);
        char letter;
        double f, start, end;
        // The largest frequency the generator can write is 99.9e300, which still fits a double, so
        // a failed read means a malformed test. Doubles also hold each 32-bit index exactly, which
        // the comparisons with INT_MIN and INT_MAX need.
        ASSERT_TRUE(in >> letter >> f >> start >> end) << test.input;
        if (letters.find(letter) == std::string::npos) letters += letter;
        // The generator excludes programs only when it wrote at least one real, so this counts the
        // real-valued tests.
        reals += !test.excluded.empty();
        // The first index is the truncated start: for 5.3 and an end of 5 it is 5, which is not
        // below the end, so there are no samples.
        empty += std::trunc(start) >= end;
        // At 44100 samples a second, 11025 advances a quarter turn per sample. Zero is left out
        // because its remainder is also 0 although the phase never moves.
        quarter_turns += f != 0 && std::fmod(f, 11025) == 0;
        // Truncating first also counts real starts such as -2147483648.3.
        lowest_start += std::trunc(start) == INT_MIN;
        // A real end stays below the whole one it replaces, so only ends written as whole numbers
        // are counted here.
        highest_end += end == INT_MAX;
        // Rounding the end up gives the first index not reached, so the difference is the number
        // of samples, or at most zero for an empty range; 40 is the generator's limit for small
        // tests.
        EXPECT_LE(std::ceil(end) - std::trunc(start), 40) << test.input;
    }
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "QSTW");
    // 300 - reals is the number of whole-number tests, so the 300 must follow the loop's bound.
    for (int count : {reals, 300 - reals, empty, quarter_turns, lowest_start, highest_end}) EXPECT_GT(count, 5);
}

}  // namespace
