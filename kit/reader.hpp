#pragma once
// The validators' reader: one test read token by token, as the solvers read
// it, with the line and column of every token for the message of the first
// violation. The same walk of a task's validator checks a test, checks its
// canonical layout, or writes the test in that layout.
//
// A validator reads the tokens in order and says where the canonical layout
// puts a blank (space) and where a line ends (line_end), then calls end().
// With any whitespace allowed, a token skips the whitespace before it, as
// formatted extraction does, and space and line_end check nothing. With the
// canonical layout, a token starts right where the one before it ended, space
// is one blank and line_end one line break. Integers must then be written
// plainly too: no '+', no leading zeros, no "-0".
//
// Memory follows the tokens read, never a count the test claims: a validator
// reads items one at a time and keeps what it needs of them.

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

enum class Layout { any_whitespace, canonical };

// A place in the text: line and column count from 1, a column per byte.
struct Place {
    std::int64_t line = 1;
    std::int64_t column = 1;
};

// The first way in which a test breaks its task's constraints.
struct Violation {
    Place place;
    std::string what;
};

// A valid test that some solvers still refuse, by limits of their own beyond the task's.
struct Refusal {
    std::vector<std::string> solvers;
    std::string why;
};

class Reader {
public:
    // Reads `in` in the given layout. With `canonical_text`, reading allows any
    // whitespace and every token is also written there, in the canonical layout.
    Reader(std::istream& in, Layout layout, std::string* canonical_text = nullptr);

    // Each read names its item for the messages ("the row count"), and throws a
    // Violation when the item is missing, malformed or out of its range.

    // A decimal integer of at most 32 bits, as `>> int` reads it.
    std::int64_t integer(std::string_view what);
    // The same, which must lie in lowest..highest.
    std::int64_t integer_in(std::string_view what, std::int64_t lowest, std::int64_t highest);
    // A real as `>> double` reads it, finite; `text` receives it as written.
    double real(std::string_view what, std::string* text = nullptr);
    // One character, as `>> char` reads it.
    char character(std::string_view what);
    // A whitespace-delimited word, as `>> std::string` reads it.
    std::string word(std::string_view what);
    // The rest of the line after any whitespace (`>> std::ws` then getline),
    // without its line break; each character goes to visit(char) as it is read.
    template <class Visit>
    void rest_of_line(std::string_view what, Visit visit);

    // Where the canonical layout puts one blank, and the end of a line.
    void space();
    void line_end();
    // `count` line ends in a row, as lines without items have them: with any
    // whitespace allowed this takes no time, however large the count.
    void line_ends(std::int64_t count);
    // After the test: nothing but whitespace may follow, and in the canonical
    // layout nothing at all.
    void end();

    // A violation at the start of the last token read.
    [[noreturn]] void fail(std::string what) const;
    // A valid test that `solvers` refuse all the same.
    void refused_by(std::vector<std::string> solvers, std::string why);

    const std::vector<Refusal>& refusals() const { return refusals_; }

private:
    int peek();
    char take();
    // Skips whitespace when any is allowed; fails when the text ends here.
    void start_token(std::string_view what);
    // Fails with "expected <what>, found <the text here>".
    [[noreturn]] void unexpected(std::string_view what);
    [[noreturn]] void fail_here(std::string what) const;
    void write(std::string_view text);

    std::streambuf& in_;
    Layout layout_;
    std::string* canonical_text_;
    Place next_;   // of the next character
    Place token_;  // where the last token started
    std::vector<Refusal> refusals_;
};

// A character as a message shows it: 'x', a blank, a tab, byte 0x01.
std::string shown(int c);
// A token or a line as a message shows it: quoted, its first 20 bytes with
// all but blanks and printable ones escaped (\x01), "..." after a longer one.
std::string quoted_token(std::string_view token);
// The same with the first `length` bytes.
std::string quoted_text(std::string_view text, std::size_t length);
// The first `length` bytes, escaped so, without quotes: a line another
// program wrote, shown in a message.
std::string printable_text(std::string_view text, std::size_t length);

// The whitespace that formatted extraction skips, and the checkers with it.
bool is_space(int c);

template <class Visit>
void Reader::rest_of_line(std::string_view what, Visit visit) {
    start_token(what);
    while (peek() != '\n' && peek() != std::char_traits<char>::eof()) {
        const char c = take();
        if (canonical_text_) *canonical_text_ += c;
        visit(c);
    }
}

}  // namespace suite
