#pragma once
// A scratch folder for a tool's end-to-end test, removed after it, with a bin/
// of programs that stand in for the suite's: links to the real ones, or small
// shell scripts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/run_program.hpp"

namespace testing_suite {

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class Scratch : public ::testing::Test {
protected:
    // Named after the test suite and the process, so that tests run at once
    // never share a folder.
    void SetUp() override {
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        root = std::filesystem::temp_directory_path() / (suite + "_" + std::to_string(getpid()));
        bin = root / "bin";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(bin);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void link_real(const std::string& program) {
        std::filesystem::create_symlink(program_path(program), bin / program);
    }
    void script(const std::string& program, const std::string& body) {
        write_file(bin / program, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(bin / program, std::filesystem::perms::owner_all);
    }

    std::filesystem::path root, bin;
};

}  // namespace testing_suite
