/*
 * Judges a program's output against the jury's answer and gives a verdict with a one-line message.
 * The compare functions read both texts through Tokens or Lines, cursors that hand out views into
 * the caller's text, so that text must stay alive while they run. Except in compare_tokens, the
 * whole answer is checked before the output is looked at, so a broken answer is a fail whatever
 * the program printed. The output's form is judged next and its values last, so a malformed output
 * is a presentation error even where an earlier value is wrong.
 */
#include "kit/checker.hpp"

#include <charconv>
#include <limits>

#include "kit/reader.hpp"
#include "kit/validation.hpp"

namespace suite {

namespace {

// Each loop tests for empty first, since front and back need a character; a text of whitespace
// alone comes back empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

// "3 numbers", "1 line".
std::string counted(std::int64_t count, std::string_view noun) {
    // Zero takes the plural too: "0 lines", "1 line", "2 lines".
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string shown(const Form& form, std::string_view item) {
    return form.quote ? quoted_token(item) : std::string(item);
}

std::string at_line(std::int64_t line) { return "line " + std::to_string(line) + ": "; }

Check verdict(CheckVerdict verdict, std::string message) { return {verdict, std::move(message)}; }

std::optional<std::string> read_yes_no(std::string_view token) {
    auto is = [&](std::string_view word) {
        // The lengths must match first: this keeps word[k] in range below and refuses "YESS".
        if (token.size() != word.size()) return false;
        // Setting bit 0x20 turns an ASCII capital into its small letter: 'Y' is 0x59 and becomes
        // 0x79, 'y'. The words given to `is` must therefore be in small letters.
        for (std::size_t k = 0; k < token.size(); ++k)
            if ((token[k] | 0x20) != word[k]) return false;
        return true;
    };
    if (is("yes")) return "YES";
    if (is("no")) return "NO";
    return std::nullopt;
}

// The width is a template parameter so that each instance is a plain function that fits the
// pointer Form::read.
template <Width Bits>
std::optional<std::string> read_integer(std::string_view token) {
    if (!integer_of(token, Bits)) return std::nullopt;
    // The token can serve as its own canonical spelling because integer_of takes one spelling per
    // value, so equal strings mean equal numbers.
    return std::string(token);
}

std::optional<std::string> read_word(std::string_view token) { return std::string(token); }

// The same tokens in both lines.
bool same_tokens(std::string_view one, std::string_view other) {
    Tokens left(one), right(other);
    for (;;) {
        const auto a = left.next(), b = right.next();
        // An ended line differs from any token, so a line that runs out first is caught here; past
        // this test, an empty `a` means that both ended together.
        if (a != b) return false;
        if (!a) return true;
    }
}

}  // namespace

const Form yes_no{.name = "YES or NO", .noun = "word", .read = read_yes_no};
const Form integer32{.name = "a 32-bit integer", .noun = "number", .read = read_integer<Width::bits32>};
const Form integer64{.name = "a 64-bit integer", .noun = "number", .read = read_integer<Width::bits64>};
// A word may hold any bytes but whitespace, so messages quote it; the other forms print their
// items bare.
const Form word{.name = "a word", .noun = "word", .read = read_word, .quote = true};

std::string_view verdict_name(CheckVerdict verdict) {
    switch (verdict) {
        case CheckVerdict::ok: return "ok";
        case CheckVerdict::wrong_answer: return "wrong answer";
        case CheckVerdict::presentation_error: return "presentation error";
        case CheckVerdict::fail: return "fail";
    }
    // Reached only by a value that is none of the enumerators.
    return "fail";
}

std::string check_line(const Check& check) {
    const std::string verdict(verdict_name(check.verdict));
    return check.message.empty() ? verdict : verdict + " " + check.message;
}

std::optional<Check> invalid_input(const Kit& kit, const std::string& input) {
    const Verdict valid = validate(kit, input, Layout::any_whitespace);
    if (!valid.violation) return std::nullopt;
    const Place& place = valid.violation->place;
    return verdict(CheckVerdict::fail, "the input is not a valid test: line " + std::to_string(place.line) +
                                           ", column " + std::to_string(place.column) + ": " + valid.violation->what);
}

std::optional<std::string_view> Tokens::next() {
    std::size_t start = 0;
    while (start < rest_.size() && is_space(rest_[start])) ++start;
    // The rest is left as it is, so further calls at the end give nothing again.
    if (start == rest_.size()) return std::nullopt;
    std::size_t end = start;
    while (end < rest_.size() && !is_space(rest_[end])) ++end;
    const std::string_view token = rest_.substr(start, end - start);
    // The whitespace after the token stays for the next call to skip: "ab c" gives "ab" and leaves
    // " c".
    rest_.remove_prefix(end);
    return token;
}

Lines::Lines(std::string_view text) : rest_(text), done_(trimmed(text).empty()) {
    // A text without tokens has no lines, and the backward scan below needs a token to stop at.
    if (done_) return;
    // The lines end with the one that holds the last token.
    std::size_t last = text.size() - 1;
    while (is_space(text[last])) --last;
    // The cut falls at the first line break after the last token, so blanks on that line stay: "a
    // \n\n" leaves "a ". Without such a break, find gives npos and the whole text is kept.
    rest_ = text.substr(0, text.find('\n', last));
}

std::optional<std::string_view> Lines::next() {
    if (done_) return std::nullopt;
    const std::size_t end = rest_.find('\n');
    const std::string_view line = rest_.substr(0, end);
    // No break left means that this is the last line. An empty line is no sign of the end, since
    // blank lines between tokens are handed out as empty views.
    done_ = end == std::string_view::npos;
    if (!done_) rest_.remove_prefix(end + 1);
    return line;
}

std::optional<std::int64_t> integer_of(std::string_view token, Width width) {
    // The sign is taken off only to look at the first digit; the parse below reads the whole
    // token.
    const std::string_view digits = token.starts_with('-') ? token.substr(1) : token;
    // "0" alone passes, being one character long; "-0", "00" and "064" start with a zero and are
    // longer. "" and "-" have no digits.
    if (digits.empty() || (digits[0] == '0' && token.size() > 1)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The error covers values beyond 64 bits and tokens such as "+64", as from_chars takes no plus
    // sign. The end test refuses a partial reading: "6x" parses as 6 but stops before the 'x'.
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    // The value was parsed in 64 bits, so 2147483648 gets this far and is refused only for the
    // narrower width.
    if (width == Width::bits32 &&
        (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return value;
}

Check compare_one(std::string_view output, std::string_view answer, const Form& form) {
    const std::string expected_form = "expected " + std::string(form.name) + ", found ";
    Tokens jury(answer);
    const auto expected_token = jury.next();
    if (!expected_token) return verdict(CheckVerdict::fail, "the answer is empty");
    const auto expected = form.read(*expected_token);
    if (!expected) return verdict(CheckVerdict::fail, "the answer: " + expected_form + quoted_token(*expected_token));
    if (const auto extra = jury.next())
        return verdict(CheckVerdict::fail, "the answer has text after it: " + quoted_token(*extra));

    Tokens contestant(output);
    const auto found_token = contestant.next();
    if (!found_token) return verdict(CheckVerdict::presentation_error, expected_form + "the end of the output");
    const auto found = form.read(*found_token);
    if (!found) return verdict(CheckVerdict::presentation_error, expected_form + quoted_token(*found_token));
    if (const auto extra = contestant.next())
        return verdict(CheckVerdict::presentation_error, "text after the answer: " + quoted_token(*extra));
    // Canonical spellings are compared, so "yes" matches "YES".
    if (*found != *expected)
        return verdict(CheckVerdict::wrong_answer,
                       "expected " + shown(form, *expected) + ", found " + shown(form, *found));
    return verdict(CheckVerdict::ok, shown(form, *expected));
}

// Walks each text twice, once to check it and once to compare, so no list of items is kept.
Check compare_list(std::string_view output, std::string_view answer, const Form& form,
                   std::optional<std::int64_t> count, const Fits& fits) {
    const std::string expected_form = "expected " + std::string(form.name) + ", found ";
    std::int64_t answer_count = 0;
    std::string_view previous;
    for (Tokens jury(answer); const auto item = jury.next();) {
        const std::string place = "the answer's " + at_line(++answer_count);
        if (!form.read(*item)) return verdict(CheckVerdict::fail, place + expected_form + quoted_token(*item));
        // An empty std::function throws when called, hence the test. The rule runs after form.read
        // has accepted the item, so it may parse the item without checking its form again.
        if (fits)
            if (const auto why = fits(*item, previous)) return verdict(CheckVerdict::fail, place + *why);
        previous = *item;
    }
    if (count && *count != answer_count)
        return verdict(CheckVerdict::fail, "the answer has " + counted(answer_count, form.noun) +
                                               ", the input calls for " + std::to_string(*count));

    std::int64_t output_count = 0;
    for (Tokens contestant(output); const auto item = contestant.next();) {
        ++output_count;
        if (!form.read(*item))
            return verdict(CheckVerdict::presentation_error,
                           at_line(output_count) + expected_form + quoted_token(*item));
    }
    // Tested after every output item has passed the form: "1 2 3 4 end" against three numbers is a
    // presentation error, not a wrong count.
    if (output_count != answer_count)
        return verdict(CheckVerdict::wrong_answer,
                       "expected " + counted(answer_count, form.noun) + ", found " + std::to_string(output_count));

    Tokens jury(answer), contestant(output);
    for (std::int64_t line = 1; line <= answer_count; ++line) {
        // The dereferences rely on the passes above: both texts hold answer_count items, and
        // form.read has accepted each one. This needs a reading that gives the same result for the
        // same token.
        const auto expected = form.read(*jury.next()), found = form.read(*contestant.next());
        if (*expected != *found)
            return verdict(CheckVerdict::wrong_answer,
                           at_line(line) + "expected " + shown(form, *expected) + ", found " + shown(form, *found));
    }
    return verdict(CheckVerdict::ok, counted(answer_count, form.noun));
}

// Works in the order of compare_list, with `shape` in place of the form. Lines reach `shape` with
// their blanks and any '\r' before the break, so it should read them by tokens.
Check compare_lines(std::string_view output, std::string_view answer,
                    std::optional<std::string> (*shape)(std::string_view line)) {
    std::int64_t answer_count = 0;
    for (Lines jury(answer); const auto line = jury.next();) {
        ++answer_count;
        if (const auto why = shape(*line))
            return verdict(CheckVerdict::fail, "the answer's " + at_line(answer_count) + *why);
    }
    std::int64_t output_count = 0;
    for (Lines contestant(output); const auto line = contestant.next();) {
        ++output_count;
        if (const auto why = shape(*line))
            return verdict(CheckVerdict::presentation_error, at_line(output_count) + *why);
    }
    if (output_count != answer_count)
        return verdict(CheckVerdict::wrong_answer,
                       "expected " + counted(answer_count, "line") + ", found " + std::to_string(output_count));

    Lines jury(answer), contestant(output);
    for (std::int64_t line = 1; line <= answer_count; ++line) {
        // Neither cursor can run out here, as the two line counts were found equal.
        const std::string_view expected = *jury.next(), found = *contestant.next();
        if (!same_tokens(expected, found))
            return verdict(CheckVerdict::wrong_answer, at_line(line) + "expected " + quoted_token(trimmed(expected)) +
                                                           ", found " + quoted_token(trimmed(found)));
    }
    return verdict(CheckVerdict::ok, counted(answer_count, "line"));
}

// Gives only ok or wrong answer, as no form is known to hold either text to; two texts without
// tokens are ok with "0 tokens".
Check compare_tokens(std::string_view output, std::string_view answer) {
    Tokens jury(answer), contestant(output);
    for (std::int64_t count = 1;; ++count) {
        const auto expected = jury.next(), found = contestant.next();
        // `count` is the number of the token being read, so when both texts end at the third
        // reading, two tokens have matched.
        if (!expected && !found) return verdict(CheckVerdict::ok, counted(count - 1, "token"));
        if (!found)
            return verdict(CheckVerdict::wrong_answer, "token " + std::to_string(count) + ": expected " +
                                                           quoted_token(*expected) + ", found the end of the output");
        if (!expected) return verdict(CheckVerdict::wrong_answer, "text after the answer: " + quoted_token(*found));
        if (*expected != *found)
            return verdict(CheckVerdict::wrong_answer, "token " + std::to_string(count) + ": expected " +
                                                           quoted_token(*expected) + ", found " + quoted_token(*found));
    }
}

}  // namespace suite
