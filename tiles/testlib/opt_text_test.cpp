// opt<int>'s reading of an argument and the quoting of its messages, on exact cases.
#include "tiles/testlib/opt_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks read_opt_int against a table of argument texts, each with the int or the exact error it
// must give, and checks compress on both sides of its 64-byte limit. Every Reading becomes one
// parameterised test. An empty error marks an accepted argument, and only then is the value
// compared.
struct Reading {
    std::string name;
    std::string text;
    int value;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as Reading.
void PrintTo(const Reading& r, std::ostream* os) { *os << r.name << " '" << r.text << '\''; }

// The prefixes end at the opening quote; each case adds the quoted text and the closing words.
// That text is not always the whole argument: "1e-2147483649" is refused while its exponent is
// read, so only "-2147483649" is quoted.
const std::string integer = "Opts: expected integer but '";
const std::string overflow = "Opts: integer overflow: expected integer but '";
const std::string notation = "Opts: expected typical exponential notation but '";

}  // namespace

class MakerOptInt : public ::testing::TestWithParam<Reading> {};

TEST_P(MakerOptInt, ReadsAsTestlib) {
    const Reading& r = GetParam();
    const tiles::OptInt read = tiles::read_opt_int(r.text);
    EXPECT_EQ(read.error, r.error);
    // A refusal carries the value 0, which says nothing about the argument.
    if (r.error.empty()) {
        EXPECT_EQ(read.value, r.value);
    }
}

// An exponent moves the point by position. In "2500e-2" it goes from 4 to 2 and only zeros remain
// behind it, giving 25; in "250e-2" it goes to 1 and "50" remains, so the text is refused. Length
// limits differ by part: a plus sign counts towards the mantissa's 20 bytes but is removed before
// the exponent is measured. Zero is recognised before the overflow check, so "0e2000000000" is
// accepted, while "1e999999999" is refused on its digit count without multiplying anything.
INSTANTIATE_TEST_SUITE_P(
    Table, MakerOptInt,
    ::testing::ValuesIn(std::vector<Reading>{
        Reading{"lowest_int", "-2147483648", INT32_MIN, ""},
        Reading{"highest_int", "2147483647", INT32_MAX, ""},
        Reading{"lone_minus_is_zero", "-", 0, ""},
        Reading{"leading_zeros_dropped", "0000000000000000000000000000000000000002147483647", INT32_MAX, ""},
        Reading{"one_above_int", "2147483648", 0, overflow + "2147483648' found"},
        Reading{"leading_zeros_below_int", "-0000000002147483649", 0, overflow + "-0000000002147483649' found"},
        Reading{"lowest_int_with_exponent", "-2147483648e0", INT32_MIN, ""},
        Reading{"point_moved_to_lowest_int", "-214748364.8e1", INT32_MIN, ""},
        Reading{"point_moved_above_int", "214748364.8e1", 0, overflow + "214748364.8e1' found"},
        Reading{"point_moved_to_highest_int", "21474836.47e2", INT32_MAX, ""},
        Reading{"fraction_left", "2.5e0", 0, integer + "2.5e0' found"},
        Reading{"negative_exponent_leaves_fraction", "250e-2", 0, integer + "250e-2' found"},
        Reading{"negative_exponent_leaves_whole", "2500e-2", 25, ""},
        Reading{"sign_and_point_without_digits", "-.e-3", 0, ""},
        Reading{"zero_with_lowest_exponent", "0.0e-2147483648", 0, ""},
        Reading{"fraction_with_lowest_exponent", "0.5e-2147483648", 0, integer + "0.5e-2147483648' found"},
        Reading{"exponent_below_int", "1e-2147483649", 0, overflow + "-2147483649' found"},
        // Exponents this large are read at once, not one place at a time.
        Reading{"huge_exponent_overflows", "1e999999999", 0, overflow + "1e999999999' found"},
        Reading{"highest_exponent_overflows", "1e2147483647", 0, overflow + "1e2147483647' found"},
        Reading{"zero_with_huge_exponent", "0e2000000000", 0, ""},
        Reading{"zero_with_sign_and_highest_exponent", "-000.000e2147483647", 0, ""},
        // A lone '-' before a negative exponent leaves testlib's text with a stray byte.
        Reading{"lone_minus_with_negative_exponent", "-e-1", 0, integer + "-e-1' found"},
        Reading{"plus_minus_with_negative_exponent", "+-e-3", 0, integer + "+-e-3' found"},
        Reading{"lone_minus_with_positive_exponent", "-e1", 0, ""},
        Reading{"exponent_with_plus_and_minus", "1e+-5", 0, integer + "1e+-5' found"},
        Reading{"exponent_plus_minus_zero", "1e+-0", 1, ""},
        Reading{"exponent_without_digits", "1e-", 1, ""},
        Reading{"capital_exponent_letter", "1E2", 100, ""},
        Reading{"two_exponent_letters", "1e2E", 0, notation + "1e2E' found"},
        Reading{"exponent_letter_alone", "e", 0, notation + "e' found"},
        Reading{"exponent_beyond_twenty_bytes", "1e123456789012345678901", 0,
                notation + "1e123456789012345678901' found"},
        Reading{"mantissa_beyond_twenty_bytes", "+12345678901234567890e0", 0,
                notation + "+12345678901234567890e0' found"},
        Reading{"long_mantissa_leaves_fraction", "+1234567890123456789e-9", 0,
                integer + "+1234567890123456789e-9' found"},
        Reading{"long_mantissa_shifted_to_int", "-1234567890000000000e-10", -123456789, ""},
        Reading{"two_points", "1.2.3e1", 0, "Opts: expected float number but '1.2.3' found"},
        Reading{"minus_before_plus", "-+1e1", 0, "Opts: expected float number but '-+1' found"},
    }),
    [](const auto& info) { return info.param.name; });

TEST(MakerCompress, KeepsUpTo64Bytes) {
    EXPECT_EQ(tiles::compress(std::string(64, 'x')), std::string(64, 'x'));
    std::string text;
    // 65 bytes is the shortest text that gets cut. The last 31 bytes start at 65 - 31 = 34, so
    // bytes 30 to 33 give way to three dots and the result has 64 bytes. Neighbouring characters
    // differ, so a cut that is off by one shows.
    for (int i = 0; i < 65; ++i) text += static_cast<char>('0' + i % 10);
    EXPECT_EQ(tiles::compress(text), text.substr(0, 30) + "..." + text.substr(34));
}
