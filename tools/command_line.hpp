#pragma once
// The command line of a test-preparation tool: a task name first, then
// options in any order, then operands. Every mistake ends the tool with
// status 2 and one line on standard error.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/kits.hpp"

namespace tools {

struct Option {
    std::string_view name;  // "--runs"
    bool takes_value;
};

class CommandLine {
public:
    // Answers --help and --version first, and --tasks in place of a task (the
    // tasks, one a line); `usage` is the one-line synopsis that mistakes quote.
    CommandLine(int argc, char** argv, std::string_view usage, std::string_view help, std::vector<Option> options);

    const suite::Kit& kit() const { return *kit_; }
    // The arguments after the task that are not options.
    const std::vector<std::string>& operands() const { return operands_; }
    bool has(std::string_view option) const { return values_.contains(std::string(option)); }
    // An option's value; an empty one is refused for a folder.
    std::string folder(std::string_view option) const;
    // A whole number from `lowest` on; `fallback` when the option is absent.
    std::int64_t count(std::string_view option, std::int64_t lowest, std::int64_t fallback) const;
    std::uint64_t seed() const;
    suite::Size size() const;
    // --bin, or the folder that holds this tool.
    std::filesystem::path bin() const;

private:
    const suite::Kit* kit_ = nullptr;
    std::vector<std::string> operands_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tools
