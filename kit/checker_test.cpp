// The checkers' shared machinery: tokens and lines in any whitespace, plain
// integers of both widths, YES and NO, and the three comparisons with every
// verdict they give, as suite-check prints it.
#include "kit/checker.hpp"
#include "kit/reader.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using suite::Width;

// Copies each view into a string, so the result does not depend on the text staying alive.
std::vector<std::string> tokens_of(std::string_view text) {
    std::vector<std::string> all;
    for (suite::Tokens tokens(text); const auto token = tokens.next();) all.emplace_back(*token);
    return all;
}

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> all;
    for (suite::Lines lines(text); const auto line = lines.next();) all.emplace_back(*line);
    return all;
}

using Strings = std::vector<std::string>;

TEST(Tokens, AnyWhitespaceSeparates) {
    // Has every separator the header names, alone and in runs, at the start and between tokens.
    EXPECT_EQ(tokens_of(" 1\t2\r\n\v3\f\n\n4"), (Strings{"1", "2", "3", "4"}));
    EXPECT_EQ(tokens_of(""), Strings{});
    EXPECT_EQ(tokens_of(" \r\n "), Strings{});
    // The length 6 is given because the literal holds a zero byte, where a plain conversion would
    // stop. That byte and 0xFF are ordinary token bytes; only the blank separates.
    EXPECT_EQ(tokens_of(std::string("a\0b\xff c", 6)), (Strings{std::string("a\0b\xff", 4), "c"}));
}

TEST(Lines, EndWithTheLastToken) {
    // The split is at '\n' alone, so the '\r' of a CRLF stays in the line; Tokens later skips it
    // as whitespace.
    EXPECT_EQ(lines_of("0 +\r\n1 -\r\n"), (Strings{"0 +\r", "1 -\r"}));
    EXPECT_EQ(lines_of("a\nb"), (Strings{"a", "b"}));
    // The blank line between tokens counts, and the last line keeps the blank after its 'b'; the
    // whitespace-only lines that follow are dropped.
    EXPECT_EQ(lines_of("a\n\n b \n \n\n"), (Strings{"a", "", " b "}));
    EXPECT_EQ(lines_of("\n\n"), Strings{});
    EXPECT_EQ(lines_of(""), Strings{});
}

TEST(IntegerOf, TakesPlainIntegersWithinTheWidth) {
    struct Row {
        std::string token;
        Width width;
        std::optional<std::int64_t> value;
    };
    // The lowest value cannot be written as a literal: 9223372036854775808 without its sign is
    // already past the 64-bit range.
    const std::int64_t low64 = std::numeric_limits<std::int64_t>::min();
    // Each width is tried at both bounds and one step beyond them; the rows after those are
    // spellings that a looser parser might take.
    const std::vector<Row> rows = {
        {"0", Width::bits64, 0},
        {"64", Width::bits64, 64},
        {"-64", Width::bits64, -64},
        {"9223372036854775807", Width::bits64, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", Width::bits64, low64},
        {"9223372036854775808", Width::bits64, std::nullopt},
        {"-9223372036854775809", Width::bits64, std::nullopt},
        {"99999999999999999999999999999999", Width::bits64, std::nullopt},
        {"2147483647", Width::bits32, 2147483647},
        {"-2147483648", Width::bits32, -2147483648LL},
        {"2147483648", Width::bits32, std::nullopt},
        {"-2147483649", Width::bits32, std::nullopt},
        {"064", Width::bits64, std::nullopt},
        {"00", Width::bits64, std::nullopt},
        {"+64", Width::bits64, std::nullopt},
        {"-0", Width::bits64, std::nullopt},
        {"-", Width::bits64, std::nullopt},
        {"--1", Width::bits64, std::nullopt},
        {"", Width::bits64, std::nullopt},
        {"6x", Width::bits64, std::nullopt},
        {"1.0", Width::bits64, std::nullopt},
        {"1e3", Width::bits64, std::nullopt},
        {" 1", Width::bits64, std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(suite::integer_of(row.token, row.width), row.value) << row.token;
}

TEST(Forms, ReadTheirCanonicalSpelling) {
    for (const char* yes : {"YES", "yes", "Yes", "yEs"}) EXPECT_EQ(suite::yes_no.read(yes), "YES");
    for (const char* no : {"NO", "no", "nO"}) EXPECT_EQ(suite::yes_no.read(no), "NO");
    // "N0" ends in a zero, not a letter. The last byte of "ye\xd3" is 'S' (0x53) with its high bit
    // set, which setting bit 0x20 must not turn into an 's'.
    for (const char* other : {"Y", "YESS", "N0", "", "ye\xd3"}) EXPECT_EQ(suite::yes_no.read(other), std::nullopt);
    EXPECT_EQ(suite::integer64.read("-7"), "-7");
    // 4294967296 is 2 to the power 32, whose low 32 bits are all zero: a reading that cut the
    // value down would take it for 0.
    EXPECT_EQ(suite::integer32.read("4294967296"), std::nullopt);
    EXPECT_EQ(suite::word.read("a\x01"), "a\x01");
}

// A case of the three tables below. `name` labels a failure, and in the CompareList test it also
// picks the row that is given a count.
struct Row {
    std::string name;
    std::string output;
    std::string answer;
    std::string line;  // what suite-check prints
};

TEST(CompareOne, GivesEachVerdict) {
    // The last three rows have a valid output, so their fail can come only from the answer. The
    // row of 30 nines shows that a message keeps 20 characters of a token and then puts dots.
    const std::vector<Row> rows = {
        {"right", "17\n", "17\n", "ok 17"},
        {"odd whitespace", "\r\n  17", "17\r\n", "ok 17"},
        {"wrong value", "16\n", "17\n", "wrong answer expected 17, found 16"},
        {"empty output", " \n", "17\n", "presentation error expected a 64-bit integer, found the end of the output"},
        {"not a number", "x17\n", "17\n", "presentation error expected a 64-bit integer, found 'x17'"},
        {"leading zero", "017\n", "17\n", "presentation error expected a 64-bit integer, found '017'"},
        {"text after", "17 18\n", "17\n", "presentation error text after the answer: '18'"},
        {"long token cut short", std::string(30, '9') + "\n", "17\n",
         "presentation error expected a 64-bit integer, found '99999999999999999999...'"},
        {"bytes shown safely", "\x01\xff\n", "17\n",
         "presentation error expected a 64-bit integer, found '\\x01\\xFF'"},
        {"empty answer", "17\n", "", "fail the answer is empty"},
        {"answer not a number", "17\n", "seventeen\n", "fail the answer: expected a 64-bit integer, found 'seventeen'"},
        {"text after the answer", "17\n", "17 17\n", "fail the answer has text after it: '17'"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(suite::check_line(suite::compare_one(row.output, row.answer, suite::integer64)), row.line)
            << row.name;
}

TEST(CompareOne, QuotesWords) {
    EXPECT_EQ(suite::check_line(suite::compare_one("es", "s", suite::word)), "wrong answer expected 's', found 'es'");
    // The message shows the canonical YES for the "yes" in the output, without quotes because
    // yes_no leaves `quote` unset.
    EXPECT_EQ(suite::check_line(suite::compare_one("yes", "NO", suite::yes_no)), "wrong answer expected NO, found YES");
}

TEST(CompareList, GivesEachVerdict) {
    // Two rows fix what a reported line means and which fault wins. "1 2\r\n3" is three items
    // although it has two lines, and the five-item output ending in "end" is a presentation error
    // although its count is wrong too.
    const std::vector<Row> rows = {
        {"right", "1\n2\n3\n", "1\n2\n3\n", "ok 3 numbers"},
        {"one line, CRLF, no final break", "1 2\r\n3", "1\n2\n3\n", "ok 3 numbers"},
        {"one number", "5\n", "5\n", "ok 1 number"},
        {"wrong value", "1\n2\n4\n", "1\n2\n3\n", "wrong answer line 3: expected 3, found 4"},
        {"too few", "1\n2\n", "1\n2\n3\n", "wrong answer expected 3 numbers, found 2"},
        {"too many", "1\n2\n3\n3\n", "1\n2\n3\n", "wrong answer expected 3 numbers, found 4"},
        {"a word among them", "1\nx\n3\n", "1\n2\n3\n",
         "presentation error line 2: expected a 32-bit integer, found 'x'"},
        {"past 32 bits", "1\n2\n4294967296\n", "1\n2\n3\n",
         "presentation error line 3: expected a 32-bit integer, found '4294967296'"},
        {"a word after a wrong count", "1\n2\n3\n4\nend\n", "1\n2\n3\n",
         "presentation error line 5: expected a 32-bit integer, found 'end'"},
        {"answer broken", "1\n", "1\n+2\n", "fail the answer's line 2: expected a 32-bit integer, found '+2'"},
        {"answer of another count", "1\n", "1\n", "fail the answer has 1 number, the input calls for 2"},
        {"answer that does not fit", "1\n3\n", "3\n1\n", "fail the answer's line 2: 1 after 3"},
    };
    // `previous` is empty for the first item, which has nothing to follow. std::stoi cannot throw
    // here: compare_list calls the rule only on items that integer32 has accepted.
    const suite::Fits increasing = [](std::string_view item, std::string_view previous) -> std::optional<std::string> {
        if (previous.empty() || std::stoi(std::string(previous)) < std::stoi(std::string(item))) return std::nullopt;
        return std::string(item) + " after " + std::string(previous);
    };
    for (const Row& row : rows) {
        // Only this row passes a count, 2 against an answer of one number. Renaming the row here
        // or in the table alone would leave the count unset, and the result would be "ok 1
        // number".
        const std::optional<std::int64_t> count =
            row.name == "answer of another count" ? std::optional(2) : std::nullopt;
        EXPECT_EQ(suite::check_line(suite::compare_list(row.output, row.answer, suite::integer32, count, increasing)),
                  row.line)
            << row.name;
    }
}

// A shape for compare_lines: nothing when the first token starts with a digit, otherwise the
// reason.
std::optional<std::string> starts_with_digit(std::string_view line) {
    // The Tokens object is a temporary, but the view it returns points into `line`, so `first`
    // stays valid.
    const auto first = suite::Tokens(line).next();
    // A blank line has no token, so `first` is tested before its character is read; a token holds
    // at least one character.
    if (first && (*first)[0] >= '0' && (*first)[0] <= '9') return std::nullopt;
    return "no level in " + suite::quoted_token(line);
}

TEST(CompareLines, GivesEachVerdict) {
    // Blanks and CRLF inside a line change nothing, but where tokens are split does: "1 -x" is two
    // tokens, "1 - x" three. A blank line between others is a line of its own and goes to the
    // shape, which refuses it.
    const std::vector<Row> rows = {
        {"right", "0 +\n1 - x\n", "0 +\n1 - x\n", "ok 2 lines"},
        {"blanks within lines, CRLF, no final break", "0\t+ \r\n1  -   x", "0 +\n1 - x\n", "ok 2 lines"},
        {"empty", "\n", "", "ok 0 lines"},
        {"tokens of another line", "0 +\n1 - y\n", "0 +\n1 - x\n",
         "wrong answer line 2: expected '1 - x', found '1 - y'"},
        {"tokens split otherwise", "0 +\n1 -x\n", "0 +\n1 - x\n",
         "wrong answer line 2: expected '1 - x', found '1 -x'"},
        {"a line short", "0 +\n", "0 +\n1 - x\n", "wrong answer expected 2 lines, found 1"},
        {"a line of another form", "0 +\nx\n", "0 +\n1 - x\n", "presentation error line 2: no level in 'x'"},
        {"a blank line inside", "0 +\n\n1 - x\n", "0 +\n1 - x\n", "presentation error line 2: no level in ''"},
        {"answer broken", "0 +\n", "+\n", "fail the answer's line 1: no level in '+'"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(suite::check_line(suite::compare_lines(row.output, row.answer, starts_with_digit)), row.line)
            << row.name;
}

// Garbage costs what reading it costs: the message shows 20 bytes of it.
TEST(Compare, HugeGarbageGivesAShortMessage) {
    // 8 << 20 is 8388608 bytes without any whitespace, so the whole text is one token.
    const std::string garbage(8 << 20, '\x80');
    // The answer has the one item that the count asks for, so it passes and the verdict falls on
    // the output.
    EXPECT_EQ(
        suite::check_line(suite::compare_list(garbage, "1\n", suite::integer64, 1)),
        "presentation error line 1: expected a 64-bit integer, found "
        "'\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80...'");
    std::string many;
    for (int line = 0; line < 1 << 20; ++line) many += "0 +\n";
    // The answer has a single line, so the count is wrong as well; the form is checked first and
    // decides the verdict.
    EXPECT_EQ(suite::check_line(suite::compare_lines(many + "x\n" + many, "0 +\n", starts_with_digit)),
              "presentation error line 1048577: no level in 'x'");
}

}  // namespace
