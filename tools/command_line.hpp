#pragma once
// The command line of every suite- tool, read by GNU conventions: options
// before, between or after the operands, `--opt value` or `--opt=value`, and
// `--` ending the options. Every mistake ends the tool with status 2 and one
// line on standard error that names the option at fault; the usage line that
// some mistakes quote is the first line of the tool's help.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.hpp"
#include "tools/shard.hpp"

namespace tools {

struct Option {
    std::string_view name;  // "--runs"
    bool takes_value;
};

class Arguments {
public:
    // Answers --help and --version first.
    Arguments(int argc, char** argv, std::string_view help, const std::vector<Option>& options);

    const std::vector<std::string>& operands() const { return operands_; }
    bool has(std::string_view option) const { return values_.contains(option); }
    // An option's value; empty when the option is absent.
    std::string value(std::string_view option) const;
    // A folder named by an option: an empty name is a mistake.
    std::filesystem::path folder(std::string_view option) const;
    // The same folder, made when missing; one that cannot be made or used is a mistake.
    std::filesystem::path made_folder(std::string_view option) const;
    // A whole number from `lowest` on; `fallback` when the option is absent.
    std::int64_t count(std::string_view option, std::int64_t lowest, std::int64_t fallback) const;
    // A number of seconds above 0; `fallback` when the option is absent.
    double seconds(std::string_view option, double fallback) const;
    // A command named by an option: its words, split at blanks, the first
    // one made a path (found on PATH when it has no '/'). One that names no
    // executable file is a mistake.
    std::vector<std::string> command(std::string_view option) const;
    // The same for a command given as `text`, named `what` in a mistake.
    std::vector<std::string> command_words(const std::string& text, const std::string& what) const;
    std::uint64_t seed() const;
    suite::Size size() const;
    // --bin, or the folder that holds this tool.
    std::filesystem::path bin() const;
    // --jobs (default: the number of processors). More jobs than processors
    // are taken with a warning: the runs then share processors and their
    // times are no longer comparable.
    int jobs() const;
    // --shard K/N, 1 <= K <= N; nothing when the option is absent.
    std::optional<Shard> shard() const;

    // "usage: TOOL ...", the first line of the help.
    std::string usage() const;
    // A mistake that the usage line explains: "<what>; usage: ...", status 2.
    [[noreturn]] void mistake(const std::string& what) const;
    // Refuses every operand from `first` on.
    void no_operands_from(std::size_t first) const;

private:
    std::string_view help_;
    std::vector<std::string> operands_;
    std::map<std::string, std::string, std::less<>> values_;
};

// The command line of a tool for one task: the task is the first operand
// (--tasks in its place lists the tasks), unless one of the options that
// `own_task` names gives the task instead (a preparer's own), when no task of
// the suite may be named.
class CommandLine : public Arguments {
public:
    CommandLine(int argc, char** argv, std::string_view help, std::vector<Option> options,
                const std::vector<std::string_view>& own_task = {});

    // Whether the task is one of the suite's; kit() is its kit.
    bool suite_task() const { return kit_ != nullptr; }
    const suite::Kit& kit() const { return *kit_; }
    // The operands after the task.
    const std::vector<std::string>& files() const { return files_; }

private:
    const suite::Kit* kit_ = nullptr;
    std::vector<std::string> files_;
};

// "TASK is one of tiles, beams, ... (--tasks lists them)." for the help texts.
std::string task_sentence();

}  // namespace tools
