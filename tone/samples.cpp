// The sample loop of the waveform programs, their two ways of reading a test and their four roundings.
#include "tone/samples.hpp"

#include <charconv>
#include <cmath>
#include <iostream>
#include <string>

#include "common/fail.hpp"
#include "tone/waves.hpp"

namespace tone {

namespace {

std::string shortest(double x) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return std::string(text, end);
}

// The index is a 32-bit integer that runs from the start up to the end: a
// start whose integer part, or an end, beyond that range would overflow it.
void check_index_range(const char* what, double x, double integer_part) {
    if (integer_part < INT32_MIN || integer_part > INT32_MAX)
        fail(std::string(what) + " " + shortest(x) + " is outside the 32-bit integer range");
}

}  // namespace

Task read_reals(std::istream& in) {
    char letter;
    double f, start, end;
    if (!(in >> letter >> f >> start >> end))
        fail("expected a wave letter and three numbers: frequency, start and end");
    check_index_range("start", start, std::trunc(start));
    check_index_range("end", end, end);
    return {letter, f, static_cast<std::int32_t>(start), end};
}

Task read_integers(std::istream& in) {
    char letter;
    std::int32_t f, start, end;
    if (!(in >> letter >> f >> start >> end))
        fail("expected a wave letter and three 32-bit integers: frequency, start and end");
    return {letter, static_cast<double>(f), start, static_cast<double>(end)};
}

// Scaled values stay within a few times 32768, so every conversion fits.
std::int32_t round_nearest(long double y) {
    const double d = static_cast<double>(y);
    return static_cast<std::int32_t>(std::round(d));
}
std::int32_t round_down(long double y) { return static_cast<std::int32_t>(std::floor(y)); }
std::int32_t round_up(long double y) { return static_cast<std::int32_t>(std::ceil(y)); }
std::int32_t round_zero(long double y) { return static_cast<std::int32_t>(std::trunc(y)); }

int play(Reading read, Phase ft, Rounding to_sample) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const Task task = read(std::cin);
    const Wave wave = select_wave(task.letter);
    std::int32_t i = task.first;
    if (i < task.end && !wave) fail(std::string("unknown wave '") + task.letter + "' (expected Q, S, T or W)");
    for (; i < task.end; ++i) {
        const double phase = ft(i, task.f);
        const double v = wave(phase);
        const long double y = expand_32bit(v);
        std::cout << to_sample(y) << '\n';
    }
    return 0;
}

}  // namespace tone
