#include "testing/run_program.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace testing_suite {

std::string program_path(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    return std::string(SUITE_BIN_DIR) + "/" + program;
}

namespace {

// With SUITE_SEED_DIR set, every test a table or a cross-check gives a program
// of the suite is kept as a seed for the fuzzing campaigns: its input, or for
// a program that reads arguments its arguments separated by NUL bytes.
void keep_seed(const std::string& program, const std::string& input, const std::vector<std::string>& args) {
    const char* folder = std::getenv("SUITE_SEED_DIR");
    if (!folder || program.find('/') != std::string::npos) return;
    std::string seed = input;
    if (input.empty() && !args.empty()) {
        for (const std::string& arg : args) seed += arg + '\0';
        seed.pop_back();
    }
    if (seed.size() > seed_limit_bytes) return;
    const std::filesystem::path directory = std::filesystem::path(folder) / program;
    std::filesystem::create_directories(directory);
    std::ofstream(directory / (std::to_string(std::hash<std::string>{}(seed)) + ".txt"), std::ios::binary) << seed;
}

}  // namespace

Run run_program(const std::string& program, const std::string& input, const std::vector<std::string>& args) {
    keep_seed(program, input, args);
    return run_child(program_path(program), args, input, run_limit_seconds);
}

void expect_case(const std::string& program, const Case& c) {
    SCOPED_TRACE(program + " / " + c.name + " / input \"" + escaped(c.input) + "\"");
    Run run = run_program(program, c.input, c.args);
    EXPECT_EQ(escaped(run.out), escaped(c.out));
    EXPECT_EQ(escaped(run.err), escaped(c.err));
    EXPECT_EQ(run.status, c.status);
}

std::string escaped(const std::string& bytes) {
    std::string text;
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
