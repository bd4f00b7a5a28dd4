// The validators' reader on its own: tokens as formatted extraction reads
// them, the places it reports, the canonical layout, and what it writes.
#include "kit/reader.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using suite::Layout;
using suite::Reader;

// Runs `walk` over `text`; "ok" or "LINE:COLUMN: what".
std::string walked(const std::string& text, Layout layout, const std::function<void(Reader&)>& walk) {
    std::istringstream in(text);
    Reader reader(in, layout);
    try {
        walk(reader);
        // Inside the same try as the walk, so text left over after a walk that succeeded is
        // reported as a violation too.
        reader.end();
    } catch (const suite::Violation& v) {
        return std::to_string(v.place.line) + ":" + std::to_string(v.place.column) + ": " + v.what;
    }
    return "ok";
}

std::string one_integer(const std::string& text, Layout layout = Layout::any_whitespace) {
    return walked(text, layout, [](Reader& in) { in.integer("n"); });
}

// Both ends of the 32-bit range pass and their outer neighbours fail. A sign needs its digit right
// after it: in "- 5" the blank ends the token, and the message shows the sign alone.
TEST(ReaderIntegers, ReadAsFormattedExtractionReadsAnInt) {
    EXPECT_EQ(one_integer("-2147483648"), "ok");
    EXPECT_EQ(one_integer("2147483647"), "ok");
    EXPECT_EQ(one_integer("+7"), "ok");
    EXPECT_EQ(one_integer("2147483648"), "1:1: n is 2147483648, beyond 32 bits");
    EXPECT_EQ(one_integer("-2147483649"), "1:1: n is -2147483649, beyond 32 bits");
    EXPECT_EQ(one_integer("-"), "1:1: expected n, found '-'");
    EXPECT_EQ(one_integer("- 5"), "1:1: expected n, found '-'");
    EXPECT_EQ(one_integer("x1"), "1:1: expected n, found 'x1'");
    EXPECT_EQ(one_integer("\n\n  \t12 y"), "3:7: text after the test: 'y'");
    // The integer read succeeds with 12; it is end() that refuses the y.
    EXPECT_EQ(one_integer("12y"), "1:3: text after the test: 'y'");
    EXPECT_EQ(one_integer(""), "1:1: the input ends before n");
}

TEST(ReaderIntegers, ShowOnlyTheStartOfALongToken) {
    // All the digits are consumed, but the message keeps 20 of them and marks the rest with dots.
    EXPECT_EQ(one_integer(std::string(1000000, '9')), "1:1: n is 99999999999999999999..., beyond 32 bits");
    EXPECT_EQ(one_integer(std::string(30, 'x')), "1:1: expected n, found 'xxxxxxxxxxxxxxxxxxxx...'");
    EXPECT_EQ(one_integer("\x01\xfe"), "1:1: expected n, found '\\x01\\xFE'");
}

TEST(ReaderIntegers, PlainInTheCanonicalLayout) {
    // The walk calls no line_end, so the line break is left for end(), which allows nothing after
    // the test in this layout.
    EXPECT_EQ(one_integer("0\n", Layout::canonical), "1:2: text after the test: a line break");
    EXPECT_EQ(one_integer("-7", Layout::canonical), "ok");
    EXPECT_EQ(one_integer("007", Layout::canonical), "1:1: expected n written plainly, found '007'");
    EXPECT_EQ(one_integer("-0", Layout::canonical), "1:1: expected n written plainly, found '-0'");
    // No whitespace is skipped in this layout, so the blank stands where the integer must start.
    EXPECT_EQ(one_integer(" 7", Layout::canonical), "1:1: expected n, found a blank");
}

TEST(ReaderIntegers, InRange) {
    auto row_count = [](const std::string& text) {
        return walked(text, Layout::any_whitespace, [](Reader& in) { in.integer_in("the row count", 0, 40); });
    };
    EXPECT_EQ(row_count("40"), "ok");
    // The limit is tested after the whole number is read, yet the place is the token's start,
    // column 2.
    EXPECT_EQ(row_count(" 41"), "1:2: the row count is 41, above the limit of 40");
    EXPECT_EQ(row_count("-1"), "1:1: the row count is -1, below the lowest of 0");
}

std::string one_real(const std::string& text) {
    return walked(text, Layout::any_whitespace, [](Reader& in) { in.real("f"); });
}

TEST(ReaderReals, ReadAsFormattedExtractionReadsADouble) {
    // 1e-400 underflows instead of reaching infinity, so it counts as a finite real.
    for (const char* text : {"440", "-440.5", ".5", "5.", "4.4e2", "4.4E+2", "1e-400", "+0"})
        EXPECT_EQ(one_real(text), "ok") << text;
    // The e is taken before it is known whether digits follow, so the whole of 1e is the faulty
    // token.
    EXPECT_EQ(one_real("1e"), "1:1: expected f, found '1e'");
    EXPECT_EQ(one_real("."), "1:1: expected f, found '.'");
    EXPECT_EQ(one_real("nan"), "1:1: expected f, found 'nan'");
    // Just decimal digits are collected, so the real is 0 and x10 is left over, although strtod by
    // itself would accept hexadecimal.
    EXPECT_EQ(one_real("0x10"), "1:2: text after the test: 'x10'");
    EXPECT_EQ(one_real("1e400"), "1:1: f is 1e400, beyond the largest double");
    EXPECT_EQ(one_real("1.5.3"), "1:4: text after the test: '.3'");
}

TEST(ReaderLayout, CanonicalSeparators) {
    auto pair = [](const std::string& text) {
        return walked(text, Layout::canonical, [](Reader& in) {
            in.integer("a");
            in.space();
            in.integer("b");
            in.line_end();
        });
    };
    EXPECT_EQ(pair("1 2\n"), "ok");
    EXPECT_EQ(pair("1\t2\n"), "1:2: expected a blank, found a tab");
    // space takes exactly one blank; the second stands where b must start, so the message is about
    // b and not about the separator.
    EXPECT_EQ(pair("1  2\n"), "1:3: expected b, found a blank");
    EXPECT_EQ(pair("1 2"), "1:4: expected a line break, found the end of the input");
    EXPECT_EQ(pair("1 2 \n"), "1:4: expected a line break, found a blank");
    EXPECT_EQ(pair("1 2\r\n"), "1:4: expected a line break, found a carriage return");
    EXPECT_EQ(pair("1 2\n\n"), "2:1: text after the test: a line break");
}

TEST(ReaderLayout, CharactersWordsAndLines) {
    auto cells = [](const std::string& text, Layout layout) {
        return walked(text, layout, [](Reader& in) {
            in.character("a digit");
            in.character("a letter");
            in.line_end();
        });
    };
    // line_end checks nothing here: the letter is found beyond the line break, and the blanks
    // around it do not matter.
    EXPECT_EQ(cells("1 \n a", Layout::any_whitespace), "ok");
    EXPECT_EQ(cells("1 a\n", Layout::canonical), "1:2: expected a letter, found a blank");
    std::string line;
    // The blank line and the indent before the script are skipped as whitespace before a token;
    // the blank inside the brackets belongs to the line and reaches the visitor.
    EXPECT_EQ(walked("3\n\n \t+[x y]\n", Layout::any_whitespace,
                     [&](Reader& in) {
                         in.integer("L");
                         in.line_end();
                         in.rest_of_line("the script", [&](char c) { line += c; });
                         in.line_end();
                     }),
              "ok");
    EXPECT_EQ(line, "+[x y]");
}

// Lines without items: no time for a count that the input does not hold.
TEST(ReaderLayout, LineEndsWithoutItems) {
    auto empty_lines = [](const std::string& text, Layout layout, std::int64_t count) {
        return walked(text, layout, [&](Reader& in) {
            in.integer("a");
            in.line_end();
            in.line_ends(count);
            in.integer("b");
            in.line_end();
        });
    };
    // With neither a layout to check nor a text to write, line_ends skips its loop, so two billion
    // lines cost nothing.
    EXPECT_EQ(empty_lines("1 2\n", Layout::any_whitespace, 2000000000), "ok");
    EXPECT_EQ(empty_lines("1\n\n\n2\n", Layout::canonical, 2), "ok");
    EXPECT_EQ(empty_lines("1\n\n2\n", Layout::canonical, 2), "3:1: expected a line break, found '2'");
    // The same huge count stops at the first line break that is missing, so the work follows the
    // input and not the count.
    EXPECT_EQ(empty_lines("1\n\n", Layout::canonical, 2000000000),
              "3:1: expected a line break, found the end of the input");
}

TEST(ReaderRewrite, WritesTheCanonicalLayout) {
    std::istringstream in("  +04\n\n-0\t x y\n\n \tlast line  \n\n");
    std::string written;
    // The canonical layout passed here gives way to any whitespace because a text is to be
    // written; otherwise the leading blanks would already be a violation.
    Reader reader(in, Layout::canonical, &written);
    reader.integer("a");
    reader.space();
    reader.integer("b");
    reader.line_end();
    reader.character("c");
    reader.space();
    reader.word("d");
    reader.line_end();
    reader.rest_of_line("e", [](char) {});
    reader.line_end();
    reader.end();
    // Separators come from the walk, not from the input: 4 and 0 stood on different lines and now
    // share one. The last line loses its indent but keeps its two trailing blanks, since
    // rest_of_line stops only at the line break.
    EXPECT_EQ(written, "4 0\nx y\nlast line  \n");
}

}  // namespace
