// Reading a command-line argument as an integer the way testlib's opt<int> does.
#include "tiles/testlib/opt_text.hpp"

#include <algorithm>
#include <cstdint>

namespace tiles {

namespace {

// Longest exponent and mantissa texts testlib takes, in bytes.
constexpr std::size_t longest_part = 20;
// Digits of the largest int magnitude, 2147483648.
constexpr std::size_t int_digits = 10;

std::string quoted_error(std::string_view what, std::string_view text) {
    return "Opts: " + std::string(what) + " but '" + compress(text) + "' found";
}

OptInt refused(std::string_view what, std::string_view text) { return {0, quoted_error(what, text)}; }

bool all_digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

std::string_view without_leading_zeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// The int of a sign and the digits of a magnitude (leading zeros dropped)
// followed by `zeros` more zeros; `name` is the text the messages quote.
OptInt signed_value(bool negative, std::string_view digits, long long zeros, std::string_view name) {
    if (digits.empty()) return {0, {}};
    if (static_cast<long long>(digits.size()) + zeros > static_cast<long long>(int_digits))
        return refused("integer overflow: expected integer", name);
    std::int64_t magnitude = 0;
    for (char ch : digits) magnitude = magnitude * 10 + (ch - '0');
    for (long long i = 0; i < zeros; ++i) magnitude *= 10;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return refused("integer overflow: expected integer", name);
    return {static_cast<int>(value), {}};
}

// An optional '-' and digits only ("-" alone is 0).
OptInt read_integer(std::string_view text, std::string_view name) {
    if (text.empty()) return refused("expected integer", name);
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (!all_digits(text)) return refused("expected integer", name);
    return signed_value(negative, without_leading_zeros(text), 0, name);
}

// Not empty, an optional '-', then digits and at most one '.'; no digit is required.
bool is_float_number(std::string_view text) {
    if (text.empty()) return false;
    if (text.front() == '-') text.remove_prefix(1);
    if (std::count(text.begin(), text.end(), '.') > 1) return false;
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == '.' || (ch >= '0' && ch <= '9'); });
}

// The mantissa with its point moved `shift` places to the right, read as an int.
// Works on positions only, so an exponent in the billions costs nothing.
OptInt shifted_value(std::string_view mantissa, long long shift, std::string_view whole) {
    const bool negative = mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    // testlib inserts before the start of an empty string here; it ends up
    // holding a byte that is not a digit.
    if (negative && mantissa.empty() && shift < 0) return refused("expected integer", whole);
    std::string digits(mantissa);
    const auto dot = digits.find('.');
    long long point = static_cast<long long>(dot == std::string::npos ? digits.size() : dot);
    if (dot != std::string::npos) digits.erase(dot, 1);
    point += shift;
    const long long length = static_cast<long long>(digits.size());
    const auto whole_digits = static_cast<std::size_t>(std::clamp(point, 0LL, length));
    if (digits.find_first_not_of('0', whole_digits) != std::string::npos) return refused("expected integer", whole);
    const std::string_view integer = std::string_view(digits).substr(0, whole_digits);
    return signed_value(negative, without_leading_zeros(integer), std::max(point - length, 0LL), whole);
}

}  // namespace

std::string compress(std::string_view text) {
    if (text.size() <= 64) return std::string(text);
    return std::string(text.substr(0, 30)) + "..." + std::string(text.substr(text.size() - 31));
}

OptInt read_opt_int(std::string_view text) {
    const auto letter = text.find_first_of("eE");
    if (letter == std::string_view::npos) return read_integer(text, text);
    if (text.find_first_of("eE", letter + 1) != std::string_view::npos)
        return refused("expected typical exponential notation", text);

    std::string_view exponent = text.substr(letter + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    if (exponent.empty() || exponent.size() > longest_part)
        return refused("expected typical exponential notation", text);
    OptInt shift = read_integer(exponent, exponent);
    if (!shift.error.empty()) return shift;

    std::string_view mantissa = text.substr(0, letter);
    if (mantissa.size() > longest_part) return refused("expected typical exponential notation", text);
    if (!mantissa.empty() && mantissa.front() == '+') mantissa.remove_prefix(1);
    if (!is_float_number(mantissa)) return refused("expected float number", mantissa);
    return shifted_value(mantissa, shift.value, text);
}

}  // namespace tiles
