#include "tools/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "common/command_line.hpp"

namespace tools {

namespace {

template <typename Number>
Number whole_number(std::string_view option, std::string_view text, Number lowest) {
    Number value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < lowest)
        usage_error(std::string(option) + " needs a whole number from " + std::to_string(lowest) + ", not '" +
                    std::string(text) + "'");
    return value;
}

}  // namespace

CommandLine::CommandLine(int argc, char** argv, std::string_view usage, std::string_view help,
                         std::vector<Option> options) {
    answer_help_or_version(argc, argv, help);
    if (argc < 2) usage_error(usage);
    if (argv[1] == std::string_view("--tasks")) {
        for (const suite::Kit* kit : suite::kits()) std::cout << kit->task << "\n";
        std::exit(0);
    }
    kit_ = suite::kit_named(argv[1]);
    if (!kit_) usage_error("unknown task '" + std::string(argv[1]) + "'; the tasks are " + suite::task_list());
    bool options_end = false;  // after "--" every argument is an operand
    for (int k = 2; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (options_end || !argument.starts_with("--")) {
            operands_.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            options_end = true;
            continue;
        }
        const auto option =
            std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == argument; });
        if (option == options.end())
            usage_error("unknown option '" + std::string(argument) + "'; " + std::string(usage));
        if (!option->takes_value) {
            values_[std::string(argument)] = "";
            continue;
        }
        if (k + 1 == argc) usage_error(std::string(argument) + " needs a value");
        values_[std::string(argument)] = argv[++k];
    }
}

std::string CommandLine::folder(std::string_view option) const {
    const std::string& value = values_.find(option)->second;
    if (value.empty()) usage_error(std::string(option) + " needs a folder");
    return value;
}

std::int64_t CommandLine::count(std::string_view option, std::int64_t lowest, std::int64_t fallback) const {
    const auto found = values_.find(option);
    return found == values_.end() ? fallback : whole_number<std::int64_t>(option, found->second, lowest);
}

std::uint64_t CommandLine::seed() const {
    const auto found = values_.find("--seed");
    return found == values_.end() ? 1 : whole_number<std::uint64_t>("--seed", found->second, 0);
}

suite::Size CommandLine::size() const {
    const auto found = values_.find("--size");
    if (found == values_.end()) return suite::Size::small;
    const auto size = suite::size_named(found->second);
    if (!size) usage_error("--size is small, medium or large, not '" + found->second + "'");
    return *size;
}

std::filesystem::path CommandLine::bin() const {
    if (has("--bin")) return folder("--bin");
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) usage_error("cannot find the folder of this tool (give --bin): " + error.message());
    return self.parent_path();
}

}  // namespace tools
