/*
 * Turns the command line into Options and, in the other direction, a run into the command that
 * repeats it. The task name comes first, then pairs of an option and its value; an option given
 * twice keeps its last value. A bad argument goes to fail() with a message that names it.
 */
#include "stress/options.hpp"

#include "common/fail.hpp"

#include <charconv>

namespace stress {

namespace {

const char* const usage =
    "usage: stress TASK [--runs N] [--seed S] [--size small|medium|large] [--keep DIR] [--bin DIR]";

// from_chars takes neither leading blanks nor a plus sign, and reports a value too large for
// Number through ec. It stops quietly at the first foreign character, so the pointer check is what
// refuses "12x".
template <typename Number>
Number number(std::string_view option, std::string_view text, Number lowest) {
    Number value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < lowest)
        fail(std::string(option) + " needs a whole number from " + std::to_string(lowest) + ", not '" +
             std::string(text) + "'");
    return value;
}

std::string task_list() {
    std::string list;
    for (const Task& task : tasks()) list += (list.empty() ? "" : ", ") + std::string(task.name);
    return list;
}

// Quoted for a POSIX shell when it holds anything but plain path characters.
std::string quoted(const std::string& word) {
    // An empty word must be quoted too, or the shell would drop the argument; it becomes ''.
    if (!word.empty() &&
        word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./+=:,@") ==
            std::string::npos)
        return word;
    std::string text = "'";
    // A single quote cannot stand inside single quotes, so the text is closed, an escaped quote
    // added and the text reopened: it's becomes 'it'\''s'.
    for (char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

}  // namespace

Options read_options(int argc, char** argv) {
    if (argc < 2) fail(usage);
    Options options;
    options.task = task_named(argv[1]);
    if (!options.task) fail("unknown task '" + std::string(argv[1]) + "'; the tasks are " + task_list());
    for (int k = 2; k < argc; k += 2) {
        const std::string_view option = argv[k];
        // Checked before the value, so an unknown last option is reported as unknown; the final
        // branches below can then take the option to be --size.
        if (option != "--runs" && option != "--seed" && option != "--size" && option != "--keep" && option != "--bin")
            fail("unknown option '" + std::string(option) + "'; " + usage);
        if (k + 1 == argc) fail(std::string(option) + " needs a value");
        const std::string_view value = argv[k + 1];
        if (option == "--runs") options.runs = number<std::int64_t>(option, value, 1);
        else if (option == "--seed") options.seed = number<std::uint64_t>(option, value, 0);
        else if (option == "--keep") options.keep = value;
        else if (option == "--bin") options.bin = value;
        else if (auto size = size_named(value)) options.size = *size;
        else fail("--size is small, medium or large, not '" + std::string(value) + "'");
        // An empty folder name stands for the default in Options, so an explicit one is refused.
        if ((option == "--keep" || option == "--bin") && value.empty()) fail(std::string(option) + " needs a folder");
    }
    return options;
}

// The run number becomes --runs, so the repeat goes through the earlier runs and ends at this one.
// --keep is left out.
std::string repeat_command(const Options& options, std::int64_t run) {
    std::string command = "stress " + std::string(options.task->name) + " --runs " + std::to_string(run) + " --seed " +
                          std::to_string(options.seed) + " --size " + std::string(size_name(options.size));
    if (!options.bin.empty()) command += " --bin " + quoted(options.bin);
    return command;
}

}  // namespace stress
