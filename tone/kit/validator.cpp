// The waveform task's validator: a wave letter, then the frequency, the start
// and the end as reals, with a start and an end that keep the index in 32 bits.
#include "tone/kit/kit.hpp"

#include <cmath>
#include <cstdint>
#include <optional>

namespace tone::kit {

namespace {

constexpr double lowest_index = INT32_MIN;
constexpr double highest_index = INT32_MAX;

// A number as a message shows it, a long one cut short. A real's text holds
// only signs, digits, a point and an exponent mark, so nothing needs escaping.
std::string quoted(const std::string& text) {
    constexpr std::size_t shown_length = 20;
    if (text.size() <= shown_length) return "'" + text + "'";
    return "'" + text.substr(0, shown_length) + "...'";
}

// Whether `>> std::int32_t` reads the whole text: an optional sign, then
// digits whose value fits in 32 bits.
bool whole_of_32_bits(const std::string& text) {
    const bool negative = text[0] == '-';
    std::size_t k = negative || text[0] == '+' ? 1 : 0;
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    std::uint64_t magnitude = 0;
    for (; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[k] - '0');
        if (magnitude > limit) return false;
    }
    return true;
}

struct Number {
    double value;
    std::string text;
};

}  // namespace

void read_test(suite::Reader& in) {
    const char letter = in.character("the wave letter");
    if (letter != 'Q' && letter != 'S' && letter != 'T' && letter != 'W')
        in.fail("the wave letter " + suite::shown(static_cast<unsigned char>(letter)) + " is not Q, S, T or W");
    // The first number that the legacy form cannot read, as a message shows it.
    std::optional<std::string> not_whole;
    auto number = [&](std::string_view what) {
        in.space();
        Number n;
        n.value = in.real(what, &n.text);
        if (!not_whole && !whole_of_32_bits(n.text)) not_whole = quoted(n.text);
        return n;
    };
    number("the frequency");
    const Number start = number("the start");
    const double first = std::trunc(start.value);
    if (first < lowest_index || first > highest_index)
        in.fail("the start " + quoted(start.text) + " truncates to an index outside -2147483648 to 2147483647");
    const Number end = number("the end");
    if (end.value < lowest_index || end.value > highest_index)
        in.fail("the end " + quoted(end.text) + " is outside -2147483648 to 2147483647");
    in.line_end();
    if (not_whole) in.refused_by(programs_of(Form::legacy), "they read whole numbers of 32 bits, not " + *not_whole);
}

}  // namespace tone::kit
