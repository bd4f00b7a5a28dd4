#pragma once
// Judging a program's output against the jury's answer: the verdict, and the
// token machinery every task's checker reads the three texts with.
//
// Any run of whitespace (blanks, tabs, line breaks, carriage returns,
// vertical tabs, form feeds) separates tokens, so CRLF line ends, extra blanks
// and a missing final line break change nothing. Every reading takes time
// linear in its text and keeps views into it, never a count read from it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace suite {

struct Kit;

enum class CheckVerdict {
    ok,
    wrong_answer,        // the answer's form, with a wrong value or count
    presentation_error,  // not the answer's form
    fail,                // the jury's answer or the input is at fault
};

struct Check {
    CheckVerdict verdict;
    std::string message;  // one line
};

// "ok", "wrong answer", "presentation error", "fail".
std::string_view verdict_name(CheckVerdict verdict);
// The verdict and its message in one line: "wrong answer line 2: expected 64, found 63";
// the verdict alone when there is no message.
std::string check_line(const Check& check);

// A fail when the input is not a valid test of the kit's task.
std::optional<Check> invalid_input(const Kit& kit, const std::string& input);

// The tokens of a text, in order.
class Tokens {
public:
    explicit Tokens(std::string_view text) : rest_(text) {}
    // The next token; nothing at the end of the text.
    std::optional<std::string_view> next();

private:
    std::string_view rest_;
};

// The lines of a text, split at line breaks; whitespace after the last token
// belongs to no line, so a missing or doubled final line break changes nothing.
class Lines {
public:
    explicit Lines(std::string_view text);
    std::optional<std::string_view> next();

private:
    std::string_view rest_;
    bool done_;
};

enum class Width { bits32, bits64 };

// A decimal integer written plainly within `width`: an optional '-', then
// digits without a leading zero; "-0", "+64", "064" and values beyond the
// width are none.
std::optional<std::int64_t> integer_of(std::string_view token, Width width);

// What one token of an answer is: its name in messages, and its reading,
// which gives the token's canonical spelling (compared between the two
// texts) or nothing when the token is not of the form.
struct Form {
    std::string_view name;  // "a 64-bit integer"
    std::string_view noun;  // "number", counting items in messages
    std::optional<std::string> (*read)(std::string_view token);
    bool quote = false;  // whether messages quote the items
};

// YES or NO in any letter case, read as YES or NO.
extern const Form yes_no;
extern const Form integer32;
extern const Form integer64;
// Any token, as it stands.
extern const Form word;

// The reason a valid-looking item of the jury's answer does not fit the
// input (the item and the one before it, empty for the first), or nothing.
using Fits = std::function<std::optional<std::string>(std::string_view item, std::string_view previous)>;

// An answer of one item: anything after it in the output is a presentation error.
Check compare_one(std::string_view output, std::string_view answer, const Form& form);

// An answer that lists items, item K standing on line K, as many as the input
// calls for (`count`, when known) and each one fitting it: an output of the
// same form with a different count is a wrong answer.
Check compare_list(std::string_view output, std::string_view answer, const Form& form,
                   std::optional<std::int64_t> count, const Fits& fits = {});

// An answer of any tokens, compared one by one as they stand, whatever the
// lines: the comparison of a task that has no checker of its own.
Check compare_tokens(std::string_view output, std::string_view answer);

// An answer of lines, each compared token by token; `shape` says why a line
// is not of the answer's form, or nothing when it is.
Check compare_lines(std::string_view output, std::string_view answer,
                    std::optional<std::string> (*shape)(std::string_view line));

}  // namespace suite
