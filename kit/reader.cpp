/*
 * Reads a test byte by byte from the stream's buffer and stops at the first fault by throwing its
 * place and a message. Each token read begins in start_token, which skips whitespace where that is
 * allowed and records in token_ where the token starts; take advances the input and next_
 * together. A successful read consumes just the bytes of its token, so whatever is left is met by
 * the next read or by end. Faults in a token are placed at token_, missing separators and early
 * ends at next_.
 */
#include "kit/reader.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace suite {

namespace {

// Lies outside 0..255, the values peek gives for bytes, so a 0xFF byte in a test is not mistaken
// for the end.
constexpr int end_of_text = std::char_traits<char>::eof();

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// A token shown in a message: printable bytes as they are, others escaped, and
// a long one cut short.
std::string escaped(std::string_view text, bool longer) {
    std::string shown_text;
    for (const char c : text) {
        // As a plain char, a byte from 0x80 up may be negative and would print as more than two
        // hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && byte < 127) {
            shown_text += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown_text += hex;
        }
    }
    return shown_text + (longer ? "..." : "");
}

std::string quoted(std::string_view text, bool longer) { return "'" + escaped(text, longer) + "'"; }

constexpr std::size_t shown_length = 20;

}  // namespace

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string shown(int c) {
    switch (c) {
        case end_of_text: return "the end of the input";
        case ' ': return "a blank";
        case '\t': return "a tab";
        case '\n': return "a line break";
        case '\r': return "a carriage return";
        case '\v': return "a vertical tab";
        case '\f': return "a form feed";
        default: break;
    }
    if (c > ' ' && c < 127) return std::string("'") + static_cast<char>(c) + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", c & 0xFF);
    return hex;
}

std::string quoted_token(std::string_view token) { return quoted_text(token, shown_length); }

std::string quoted_text(std::string_view text, std::size_t length) {
    return quoted(text.substr(0, length), text.size() > length);
}

std::string printable_text(std::string_view text, std::size_t length) {
    return escaped(text.substr(0, length), text.size() > length);
}

// Asking for the canonical text overrides `layout`, so the canonical checks never run while text
// is being written. The stream's buffer is held by reference and must outlive the reader; the
// stream's own state flags are not touched.
Reader::Reader(std::istream& in, Layout layout, std::string* canonical_text)
    : in_(*in.rdbuf()), layout_(canonical_text ? Layout::any_whitespace : layout), canonical_text_(canonical_text) {}

int Reader::peek() { return in_.sgetc(); }

// Needs a byte to be there, so callers peek first: the end of the input would be counted as a
// column too.
char Reader::take() {
    const int c = in_.sbumpc();
    if (c == '\n') {
        ++next_.line;
        next_.column = 1;
    } else {
        ++next_.column;
    }
    return static_cast<char>(c);
}

void Reader::start_token(std::string_view what) {
    if (layout_ == Layout::any_whitespace)
        while (is_space(peek())) take();
    token_ = next_;
    if (peek() == end_of_text) fail_here("the input ends before " + std::string(what));
    // Whitespace can still be here only in the canonical layout, where none was skipped.
    if (is_space(peek())) unexpected(what);
}

void Reader::unexpected(std::string_view what) {
    std::string found;
    if (is_space(peek()) || peek() == end_of_text) {
        found = shown(peek());
    } else {
        std::string text;
        while (!is_space(peek()) && peek() != end_of_text && text.size() < shown_length) text += take();
        found = quoted(text, !is_space(peek()) && peek() != end_of_text);
    }
    fail("expected " + std::string(what) + ", found " + found);
}

void Reader::fail(std::string what) const { throw Violation{token_, std::move(what)}; }

void Reader::fail_here(std::string what) const { throw Violation{next_, std::move(what)}; }

// Unlike fail, this does not stop the walk: refusals gather until the caller asks for them.
void Reader::refused_by(std::vector<std::string> solvers, std::string why) {
    refusals_.push_back({std::move(solvers), std::move(why)});
}

void Reader::write(std::string_view text) {
    if (canonical_text_) *canonical_text_ += text;
}

// Computes the value digit by digit, apart from the text kept for messages. The number ends at the
// first byte that is not a digit: 12y gives 12 and leaves the y unread.
std::int64_t Reader::integer(std::string_view what) {
    start_token(what);
    // Only the first digits are kept: a megabyte of them needs no megabyte here.
    std::string text;
    bool longer = false;
    auto keep = [&](char c) {
        if (text.size() < shown_length) text += c;
        else longer = true;
    };
    const bool negative = peek() == '-';
    const bool signed_plus = peek() == '+';
    if (negative || signed_plus) keep(take());
    if (!is_digit(peek())) {
        // Show the sign with what follows it.
        while (!is_space(peek()) && peek() != end_of_text && text.size() < shown_length) text += take();
        fail("expected " + std::string(what) + ", found " + quoted(text, !is_space(peek()) && peek() != end_of_text));
    }
    std::uint64_t magnitude = 0;
    bool beyond = false;
    int digits = 0;
    bool leading_zero = false;
    while (is_digit(peek())) {
        const char c = take();
        keep(c);
        // The digit is already taken, so peek sees the one after it: 007 is caught at its first 0,
        // a lone 0 is not.
        leading_zero = leading_zero || (digits == 0 && c == '0' && is_digit(peek()));
        ++digits;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // 2^31 itself passes here because -2147483648 needs it; without the minus sign, the
        // INT32_MAX test below refuses it.
        beyond = beyond || magnitude > (std::uint64_t{1} << 31);
        if (beyond) magnitude = std::uint64_t{1} << 32;  // stays beyond without growing
    }
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (beyond || value > INT32_MAX) fail(std::string(what) + " is " + escaped(text, longer) + ", beyond 32 bits");
    if (layout_ == Layout::canonical && (signed_plus || leading_zero || (negative && value == 0)))
        fail("expected " + std::string(what) + " written plainly, found " + quoted(text, longer));
    // The value is written, not the token: +04 becomes 4 and -0 becomes 0.
    write(std::to_string(value));
    return value;
}

std::int64_t Reader::integer_in(std::string_view what, std::int64_t lowest, std::int64_t highest) {
    // The value is already in the canonical text when the limits are tested, so after a Violation
    // that text is not a finished test.
    const std::int64_t value = integer(what);
    if (value < lowest)
        fail(std::string(what) + " is " + std::to_string(value) + ", below the lowest of " + std::to_string(lowest));
    if (value > highest)
        fail(std::string(what) + " is " + std::to_string(value) + ", above the limit of " + std::to_string(highest));
    return value;
}

double Reader::real(std::string_view what, std::string* text) {
    start_token(what);
    // What formatted extraction collects: a sign, digits, a decimal point and
    // digits, then an exponent once the mantissa has a digit.
    std::string token;
    if (peek() == '+' || peek() == '-') token += take();
    // Digits on either side of the point will do: .5 and 5. are reals, a lone point is not.
    bool mantissa = false;
    while (is_digit(peek())) token += take(), mantissa = true;
    if (peek() == '.') {
        token += take();
        while (is_digit(peek())) token += take(), mantissa = true;
    }
    if (mantissa && (peek() == 'e' || peek() == 'E')) {
        token += take();
        if (peek() == '+' || peek() == '-') token += take();
        while (is_digit(peek())) token += take();
    }
    errno = 0;
    char* parsed_end = nullptr;
    const double value = std::strtod(token.c_str(), &parsed_end);
    // For 1e, strtod stops after the 1, short of the token's end, so an exponent without digits
    // fails here.
    if (!mantissa || parsed_end != token.c_str() + token.size()) {
        while (!is_space(peek()) && peek() != end_of_text && token.size() < shown_length) token += take();
        fail("expected " + std::string(what) + ", found " +
             quoted(token.substr(0, shown_length), token.size() > shown_length));
    }
    // Only overflow is refused: 1e-400 is too small for a double but does not become infinite, so
    // it passes.
    if (std::isinf(value))
        fail(std::string(what) + " is " + escaped(token.substr(0, shown_length), token.size() > shown_length) +
             ", beyond the largest double");
    // Unlike an integer, a real is copied as it was written: 4.4E+2 keeps its form.
    write(token);
    if (text) *text = token;
    return value;
}

char Reader::character(std::string_view what) {
    start_token(what);
    const char c = take();
    write(std::string_view(&c, 1));
    return c;
}

std::string Reader::word(std::string_view what) {
    start_token(what);
    std::string text;
    while (!is_space(peek()) && peek() != end_of_text) text += take();
    write(text);
    return text;
}

void Reader::space() {
    // Written before the layout is looked at, because a reader that writes has any_whitespace and
    // returns on the next line.
    write(" ");
    if (layout_ != Layout::canonical) return;
    if (peek() != ' ') fail_here("expected a blank, found " + shown(peek()));
    take();
}

void Reader::line_end() {
    write("\n");
    if (layout_ != Layout::canonical) return;
    if (peek() != '\n') fail_here("expected a line break, found " + shown(peek()));
    take();
}

// In the canonical layout the first missing line break ends the loop by throwing; when writing,
// `count` breaks are appended whatever the input holds.
void Reader::line_ends(std::int64_t count) {
    if (layout_ == Layout::canonical || canonical_text_)
        for (std::int64_t k = 0; k < count; ++k) line_end();
}

void Reader::end() {
    if (layout_ == Layout::any_whitespace)
        while (is_space(peek())) take();
    if (peek() == end_of_text) return;
    // No start_token has run for this text, so the place is set here; fail would otherwise point
    // at the last token read.
    token_ = next_;
    if (is_space(peek())) fail("text after the test: " + shown(peek()));
    std::string text;
    while (!is_space(peek()) && peek() != end_of_text && text.size() < shown_length) text += take();
    fail("text after the test: " + quoted(text, !is_space(peek()) && peek() != end_of_text));
}

}  // namespace suite
