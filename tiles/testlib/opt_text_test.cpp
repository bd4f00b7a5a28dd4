#include "tiles/testlib/opt_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Reading {
    std::string text;
    int value;
    std::string error;
};

void PrintTo(const Reading& r, std::ostream* os) { *os << '\'' << r.text << '\''; }

const std::string integer = "Opts: expected integer but '";
const std::string overflow = "Opts: integer overflow: expected integer but '";
const std::string notation = "Opts: expected typical exponential notation but '";

}  // namespace

class MakerOptInt : public ::testing::TestWithParam<Reading> {};

TEST_P(MakerOptInt, ReadsAsTestlib) {
    const Reading& r = GetParam();
    const opt_int read = read_opt_int(r.text);
    EXPECT_EQ(read.error, r.error);
    if (r.error.empty()) {
        EXPECT_EQ(read.value, r.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MakerOptInt,
                         ::testing::ValuesIn(std::vector<Reading>{
                             Reading{"-2147483648", INT32_MIN, ""},
                             Reading{"2147483647", INT32_MAX, ""},
                             Reading{"-", 0, ""},
                             Reading{"0000000000000000000000000000000000000002147483647", INT32_MAX, ""},
                             Reading{"2147483648", 0, overflow + "2147483648' found"},
                             Reading{"-0000000002147483649", 0, overflow + "-0000000002147483649' found"},
                             Reading{"-2147483648e0", INT32_MIN, ""},
                             Reading{"-214748364.8e1", INT32_MIN, ""},
                             Reading{"214748364.8e1", 0, overflow + "214748364.8e1' found"},
                             Reading{"21474836.47e2", INT32_MAX, ""},
                             Reading{"2.5e0", 0, integer + "2.5e0' found"},
                             Reading{"250e-2", 0, integer + "250e-2' found"},
                             Reading{"2500e-2", 25, ""},
                             Reading{"-.e-3", 0, ""},
                             Reading{"0.0e-2147483648", 0, ""},
                             Reading{"0.5e-2147483648", 0, integer + "0.5e-2147483648' found"},
                             Reading{"1e-2147483649", 0, overflow + "-2147483649' found"},
                             // Exponents this large are read at once, not one place at a time.
                             Reading{"1e999999999", 0, overflow + "1e999999999' found"},
                             Reading{"1e2147483647", 0, overflow + "1e2147483647' found"},
                             Reading{"0e2000000000", 0, ""},
                             Reading{"-000.000e2147483647", 0, ""},
                             // A lone '-' before a negative exponent leaves testlib's text with a stray byte.
                             Reading{"-e-1", 0, integer + "-e-1' found"},
                             Reading{"+-e-3", 0, integer + "+-e-3' found"},
                             Reading{"-e1", 0, ""},
                             Reading{"1e+-5", 0, integer + "1e+-5' found"},
                             Reading{"1e+-0", 1, ""},
                             Reading{"1e-", 1, ""},
                             Reading{"1E2", 100, ""},
                             Reading{"1e2E", 0, notation + "1e2E' found"},
                             Reading{"e", 0, notation + "e' found"},
                             Reading{"1e123456789012345678901", 0, notation + "1e123456789012345678901' found"},
                             Reading{"+12345678901234567890e0", 0, notation + "+12345678901234567890e0' found"},
                             Reading{"+1234567890123456789e-9", 0, integer + "+1234567890123456789e-9' found"},
                             Reading{"-1234567890000000000e-10", -123456789, ""},
                             Reading{"1.2.3e1", 0, "Opts: expected float number but '1.2.3' found"},
                             Reading{"-+1e1", 0, "Opts: expected float number but '-+1' found"},
                         }),
                         [](const auto& info) { return "line_" + std::to_string(info.index); });

TEST(MakerCompress, KeepsUpTo64Bytes) {
    EXPECT_EQ(compress(std::string(64, 'x')), std::string(64, 'x'));
    std::string text;
    for (int i = 0; i < 65; ++i) text += static_cast<char>('0' + i % 10);
    EXPECT_EQ(compress(text), text.substr(0, 30) + "..." + text.substr(34));
}
