#pragma once
// The tests the judge runs solutions on, as files: a folder of a task of the
// suite (NNN.txt with the jury's answer NNN.a), a folder of a preparer's own
// task (NAME.in or NAME.txt with NAME.ans or NAME.a), or a problem package.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/checker.hpp"

namespace judge {

struct Test {
    std::string name;  // "007", "sample/1"
    std::filesystem::path file;
    std::optional<std::filesystem::path> answer;  // stored beside it
};

// Whose conventions a folder of tests follows.
enum class Naming {
    suite,  // every file but answers (NAME.a) is a test
    own,    // NAME.in or NAME.txt, its answer NAME.ans or NAME.a
};

// The tests of `folder` in name order, each name after `prefix`. Throws
// std::runtime_error saying why when the folder cannot be read or holds none.
std::vector<Test> stored_tests(const std::filesystem::path& folder, Naming naming, const std::string& prefix = "");

// A test's input in 16 hex digits (64-bit FNV-1a): enough to tell apart the
// tests of two machines that should hold the same ones, not a defence
// against forgery.
std::string digest_of(std::string_view input);

// A folder in the problem package layout.
struct Package {
    std::string name;         // the folder's
    std::vector<Test> tests;  // data/sample (named sample/NAME), then data/secret
    // The output validator of output_validators/, or none: exact tokens.
    std::optional<std::vector<std::string>> validator;
    std::optional<double> time_limit;  // problem.yaml's limits: time_limit, when it states one
    std::filesystem::path submissions;
};

// Throws std::runtime_error saying what is missing or wrong.
Package read_package(const std::filesystem::path& folder);

}  // namespace judge
