/*
 * Resolves a program name to a path, runs it as a child process under a time limit and compares
 * its output, error text and status with a table row.
 */
#include "testing/run_program.hpp"

#include <cstdio>

namespace testing_suite {

std::string program_path(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    return std::string(SUITE_BIN_DIR) + "/" + program;
}

Run run_program(const std::string& program, const std::string& input, const std::vector<std::string>& args) {
    return run_child(program_path(program), args, input, run_limit_seconds);
}

void expect_case(const std::string& program, const Case& c) {
    SCOPED_TRACE(program + " / " + c.name + " / input \"" + escaped(c.input) + "\"");
    Run run = run_program(program, c.input, c.args);
    // Comparing escaped text hides no difference: backslashes are doubled, so different bytes give
    // different text.
    EXPECT_EQ(escaped(run.out), escaped(c.out));
    EXPECT_EQ(escaped(run.err), escaped(c.err));
    EXPECT_EQ(run.status, c.status);
}

std::string escaped(const std::string& bytes) {
    std::string text;
    // Unsigned, because where char is signed byte 0xE9 would turn negative and no longer format as
    // the two digits hex has room for.
    for (unsigned char ch : bytes) {
        if (ch == '\n') text += "\\n";
        else if (ch == '\t') text += "\\t";
        else if (ch == '\r') text += "\\r";
        else if (ch == '\\') text += "\\\\";
        else if (ch >= 0x20 && ch < 0x7f) text += static_cast<char>(ch);
        else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", ch);
            text += hex;
        }
    }
    return text;
}

}  // namespace testing_suite
