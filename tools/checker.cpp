/*
 * Builds the functions that judge one output, either by running a checker command or by comparing
 * tokens. For a command, each call makes its own folder, writes the files there, runs the child
 * with the arguments its convention asks for, and turns the exit status and first message line
 * into a verdict. A standard exception on the way becomes a fail verdict, so the caller gets a
 * result and not a throw. The folder must outlive both the run and the reading of the message.
 */
#include "tools/checker.hpp"

#include <stdlib.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "common/child_process.hpp"
#include "kit/reader.hpp"

namespace tools {

namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
    // seen by the test below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string read_file(const fs::path& path) {
    // A file that cannot be opened reads as empty text, so a validator that leaves no message file
    // just has an empty message.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A fresh folder for one check's files, removed with it.
class Folder {
public:
    explicit Folder(const fs::path& scratch) {
        // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds
        // the folder's real name.
        std::string pattern = (scratch / "check-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + scratch.string());
        path_ = pattern;
    }
    ~Folder() {
        // The form with an error code does not throw on a failed removal, which in a destructor
        // would end the program.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The first line of a checker's message, without the verdict testlib starts
// it with, and with what a run wrote that it quotes escaped.
std::string message_of(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (line.ends_with('\r')) line.pop_back();
    // A verdict counts only as whole words: "wrong answer expected 1, found 2" becomes "expected
    // 1, found 2", but "okay" stays. A line of just "ok" becomes empty, the min keeping substr
    // within the line.
    for (const char* verdict : {"ok", "wrong answer", "wrong output format", "presentation error", "FAIL", "fail"})
        if (line == verdict || line.starts_with(std::string(verdict) + " "))
            return suite::printable_text(line.substr(std::min(line.size(), std::strlen(verdict) + 1)), 300);
    return suite::printable_text(line, 300);
}

suite::Check failed(const std::string& why) { return {suite::CheckVerdict::fail, "the checker " + why}; }

// The verdict of a checker's run, by the convention's statuses.
suite::Check verdict_of(const ChildRun& run, Convention convention, const std::string& message) {
    if (run.timed_out) return failed("runs past its " + std::to_string(static_cast<int>(checker_seconds)) + " s limit");
    // A status above 128 is read as 128 plus the signal: 139 means signal 11.
    if (run.status > 128)
        return failed("was killed by signal " + std::to_string(run.status - 128) + " (" + strsignal(run.status - 128) +
                      ")");
    using suite::CheckVerdict;
    // The range test also guards the index into the table. Other statuses fall through to the last
    // line and are a fail.
    if (convention == Convention::testlib && run.status >= 0 && run.status <= 3) {
        constexpr CheckVerdict verdicts[] = {CheckVerdict::ok, CheckVerdict::wrong_answer,
                                             CheckVerdict::presentation_error, CheckVerdict::fail};
        return {verdicts[run.status], message};
    }
    if (convention == Convention::package && (run.status == 42 || run.status == 43))
        return {run.status == 42 ? CheckVerdict::ok : CheckVerdict::wrong_answer, message};
    return failed("exits with status " + std::to_string(run.status) + (message.empty() ? "" : ": " + message));
}

}  // namespace

Checker command_checker(std::vector<std::string> command, Convention convention, fs::path scratch) {
    // The command and scratch path are held by the function itself, so it may outlive the caller's
    // variables.
    return [command = std::move(command), convention, scratch = std::move(scratch)](
               const std::string& input, const std::string& output, const std::string& answer) {
        try {
            const Folder folder(scratch);
            const fs::path in = folder.path() / "input", out = folder.path() / "output", ans = folder.path() / "answer",
                           feedback = folder.path() / "feedback";
            write_file(in, input);
            write_file(ans, answer);
            // Needs a command of at least one word, the program.
            std::vector<std::string> args(command.begin() + 1, command.end());
            ChildRun run;
            if (convention == Convention::testlib) {
                write_file(out, output);
                args.insert(args.end(), {in.string(), out.string(), ans.string()});
                run = run_child(command.front(), args, "", checker_seconds);
                return verdict_of(run, convention, message_of(run.err));
            }
            fs::create_directory(feedback);
            args.insert(args.end(), {in.string(), ans.string(), feedback.string() + "/"});
            run = run_child(command.front(), args, output, checker_seconds);
            return verdict_of(run, convention, message_of(read_file(feedback / "judgemessage.txt")));
        } catch (const std::exception& error) {
            return failed(std::string("cannot be run: ") + error.what());
        }
    };
}

Checker token_checker() {
    return [](const std::string&, const std::string& output, const std::string& answer) {
        return suite::compare_tokens(output, answer);
    };
}

}  // namespace tools
