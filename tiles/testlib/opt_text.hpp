#pragma once
// How testlib's opt<int> reads an argument: an optional sign and decimal
// digits, or a decimal number with an exponent ("1e1", "12.5e1", ".5e1") whose
// value is a whole number. Anything else, and any value beyond int, is
// refused with testlib's own message.

#include <string>
#include <string_view>

namespace tiles {

struct OptInt {
    int value = 0;
    std::string error;  // empty when the argument is accepted
};

OptInt read_opt_int(std::string_view text);

// A text as testlib quotes it in a message: whole up to 64 bytes, otherwise
// its first 30 bytes, "..." and its last 31 bytes.
std::string compress(std::string_view text);

}  // namespace tiles
