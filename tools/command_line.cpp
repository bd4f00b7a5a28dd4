/*
 * Splits a tool's arguments into operands and option values, and converts the values when the tool
 * asks for them. The constructor settles which options exist and whether they take a value;
 * numbers, folders and commands are checked only in the method that reads them, so a value nobody
 * asks for is not judged. Mistakes go to usage_error, and the code after those calls relies on it
 * not returning. CommandLine does the parsing through Arguments first, then takes the first
 * operand as the task and the rest as files.
 */
#include "tools/command_line.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <thread>

#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "tools/kits.hpp"

namespace tools {

namespace {

template <typename Number>
Number number_of(std::string_view option, std::string_view text, Number lowest, std::string_view kind) {
    Number value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops early and is refused. A floating-point value
    // must also be finite, as from_chars reads "inf" and "nan", and strictly above the lowest, so
    // 0 seconds is refused while a whole number may equal its lowest.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || value < lowest ||
        (std::is_floating_point_v<Number> && !(std::isfinite(static_cast<double>(value)) && value > lowest)))
        usage_error(std::string(option) + " needs " + std::string(kind) + ", not '" + std::string(text) + "'");
    return value;
}

std::string whole_number_from(std::int64_t lowest) { return "a whole number from " + std::to_string(lowest); }

}  // namespace

Arguments::Arguments(int argc, char** argv, std::string_view help, const std::vector<Option>& options) : help_(help) {
    answer_help_or_version(argc, argv, help);
    bool options_end = false;
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        // Only two dashes mark an option, so "-" and "-x" are operands, as is everything after a
        // bare "--".
        if (options_end || !argument.starts_with("--")) {
            operands_.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            options_end = true;
            continue;
        }
        // Without an equals sign this is npos, and the name below is then the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto option =
            std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == name; });
        if (option == options.end()) mistake("unknown option '" + std::string(name) + "'");
        if (!option->takes_value) {
            if (equals != std::string_view::npos) usage_error(std::string(name) + " takes no value");
            values_[std::string(name)] = "";
        } else if (equals != std::string_view::npos) {
            values_[std::string(name)] = argument.substr(equals + 1);
        } else {
            if (k + 1 == argc) usage_error(std::string(name) + " needs a value");
            // Takes the next argument as it stands, even one that starts with two dashes. An
            // option given twice keeps its last value.
            values_[std::string(name)] = argv[++k];
        }
    }
}

// An option that was not given and one given an empty value both return "", so methods with a
// fallback ask has first.
std::string Arguments::value(std::string_view option) const {
    const auto found = values_.find(option);
    return found == values_.end() ? "" : found->second;
}

std::filesystem::path Arguments::folder(std::string_view option) const {
    const std::string name = value(option);
    if (name.empty()) usage_error(std::string(option) + " needs a folder");
    return name;
}

std::filesystem::path Arguments::made_folder(std::string_view option) const {
    std::filesystem::path path = folder(option);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Tested as well as the error code, so that the path returned is known to be a folder.
    if (error || !std::filesystem::is_directory(path))
        usage_error("cannot use " + path.string() + " as the " + std::string(option) + " folder" +
                    (error ? ": " + error.message() : ""));
    return path;
}

std::int64_t Arguments::count(std::string_view option, std::int64_t lowest, std::int64_t fallback) const {
    if (!has(option)) return fallback;
    return number_of<std::int64_t>(option, value(option), lowest, whole_number_from(lowest));
}

double Arguments::seconds(std::string_view option, double fallback) const {
    if (!has(option)) return fallback;
    return number_of<double>(option, value(option), 0.0, "a number of seconds above 0");
}

std::vector<std::string> Arguments::command(std::string_view option) const {
    if (value(option).empty()) usage_error(std::string(option) + " needs a command");
    return command_words(value(option), std::string(option));
}

std::vector<std::string> Arguments::command_words(const std::string& text, const std::string& what) const {
    std::vector<std::string> words;
    std::istringstream split(text);
    // Splits at whitespace only; quotes do not group, so an argument with a space in it cannot be
    // given.
    for (std::string word; split >> word;) words.push_back(word);
    if (words.empty()) mistake("an empty command (" + what + ")");
    const auto runnable = [](const std::filesystem::path& path) {
        std::error_code error;
        return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
    };
    // A first word with a slash is taken as a path and not searched for. Otherwise it is replaced
    // by the full path of the first match on PATH, and empty PATH entries are skipped.
    if (words[0].find('/') != std::string::npos) {
        if (!runnable(words[0])) mistake("cannot run " + words[0] + " (" + what + "): no executable file");
        return words;
    }
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && runnable(std::filesystem::path(folder) / words[0])) {
            words[0] = (std::filesystem::path(folder) / words[0]).string();
            return words;
        }
    mistake("cannot find the program " + words[0] + " (" + what + ") on PATH");
}

std::uint64_t Arguments::seed() const {
    if (!has("--seed")) return 1;
    return number_of<std::uint64_t>("--seed", value("--seed"), 0, whole_number_from(0));
}

suite::Size Arguments::size() const {
    if (!has("--size")) return suite::Size::small;
    const auto size = suite::size_named(value("--size"));
    if (!size) usage_error("--size is small, medium or large, not '" + value("--size") + "'");
    return *size;
}

std::filesystem::path Arguments::bin() const {
    if (has("--bin")) return folder("--bin");
    std::error_code error;
    // On Linux this link leads to the running program, so by default the programs are looked for
    // beside the tool.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) usage_error("cannot find the folder of this tool (give --bin): " + error.message());
    return self.parent_path();
}

int Arguments::jobs() const {
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::int64_t jobs = count("--jobs", 1, processors);
    if (jobs > processors)
        warn("--jobs " + std::to_string(jobs) + " is more than the " + std::to_string(processors) +
             " processors: runs share processors, so their times are not comparable");
    // More threads than this only wait for each other.
    return static_cast<int>(std::min<std::int64_t>(jobs, 1024));
}

std::optional<Shard> Arguments::shard() const {
    if (!has("--shard")) return std::nullopt;
    const std::string text = value("--shard");
    const std::size_t slash = text.find('/');
    const auto whole = [](const std::string& digits) {
        // Digits alone rule out signs and spaces, and at most nine of them keep stoll from
        // overflowing. "2/4" is then shard 2 of 4, while "0/4" and "5/4" fail the range test and
        // reach the error.
        return !digits.empty() && digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos;
    };
    if (slash != std::string::npos && whole(text.substr(0, slash)) && whole(text.substr(slash + 1))) {
        const Shard shard{std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1))};
        if (shard.index >= 1 && shard.index <= shard.count) return shard;
    }
    usage_error("--shard needs K/N, whole numbers with 1 <= K <= N, not '" + text + "'");
}

std::string Arguments::usage() const {
    const std::string_view first = help_.substr(0, help_.find('\n'));
    // Drops the first word of the help's first line. If the line has no space, npos + 1 wraps to 0
    // and the whole line is kept.
    return "usage: " + std::string(first.substr(first.find(' ') + 1));
}

void Arguments::mistake(const std::string& what) const { usage_error(what + "; " + usage()); }

void Arguments::no_operands_from(std::size_t first) const {
    if (operands_.size() > first) mistake("unexpected argument '" + operands_[first] + "'");
}

// The comma expression adds --tasks to this constructor's own copy of the options before Arguments
// parses with them; otherwise --tasks would be an unknown option.
CommandLine::CommandLine(int argc, char** argv, std::string_view help, std::vector<Option> options,
                         const std::vector<std::string_view>& own_task)
    : Arguments(argc, argv, help, (options.push_back({"--tasks", false}), options)) {
    if (has("--tasks")) {
        for (const suite::Kit* kit : suite::kits()) std::cout << kit->task << "\n";
        // Flushed before the stream is tested, so a list that could not be written exits with 1.
        std::cout.flush();
        std::exit(std::cout ? 0 : 1);
    }
    // With one of these options the tool brings its own task: every operand is a file, and kit_ is
    // not set here.
    const auto given = std::find_if(own_task.begin(), own_task.end(), [&](std::string_view o) { return has(o); });
    if (given != own_task.end()) {
        files_ = operands();
        return;
    }
    if (operands().empty()) usage_error(usage());
    kit_ = suite::kit_named(operands()[0]);
    if (!kit_) usage_error("unknown task '" + operands()[0] + "'; the tasks are " + suite::task_list());
    files_.assign(operands().begin() + 1, operands().end());
}

std::string task_sentence() { return "TASK is one of " + suite::task_list() + " (--tasks lists them)."; }

}  // namespace tools
