/*
 * Saves a finding so that it can be studied and repeated. The folder is settled and created first,
 * then the input and each outcome's two streams are written while the summary text is gathered,
 * and summary.txt comes last. A folder or file that cannot be written goes to fail().
 */
#include "stress/keep.hpp"

#include "common/fail.hpp"

#include <cstdio>
#include <fstream>

namespace stress {

namespace {

namespace fs = std::filesystem;

fs::path new_folder(const Options& options, std::int64_t run) {
    const std::string base =
        "stress-" + std::string(options.task->name) + "-" + std::to_string(options.seed) + "-" + std::to_string(run);
    fs::path folder = base;
    // A name already taken gets a number from 2 on: stress-tiles-1-7, then stress-tiles-1-7-2.
    for (int k = 2; fs::exists(folder); ++k) folder = base + "-" + std::to_string(k);
    return folder;
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so the check below also sees a write that fails at the last
    // moment, such as on a full disk.
    file.close();
    if (!file) fail("cannot write " + path.string());
}

std::string status_text(const Outcome& outcome) {
    // The two forced stops come before the exit status, so the summary gives the cause of the
    // stop.
    if (outcome.timed_out) return "stopped after the time limit";
    if (outcome.too_much_output) return "stopped after too much output";
    return "exit status " + std::to_string(outcome.status);
}

}  // namespace

fs::path keep_run(const Options& options, std::int64_t run, const Test& test, const std::vector<Outcome>& outcomes,
                  const std::string& finding) {
    // A --keep folder is used as it is, and files of the same names in it are overwritten.
    const fs::path folder = options.keep.empty() ? new_folder(options, run) : fs::path(options.keep);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) fail("cannot create " + folder.string() + ": " + error.message());
    std::string summary = finding + "\nrepeat: " + repeat_command(options, run) + "\n";
    // Without maker arguments the input came straight from the task's generator.
    if (!test.maker_args.empty()) {
        summary += "input written by: tiles-maker";
        for (const auto& arg : test.maker_args) summary += " " + arg;
        summary += "\n";
    }
    write_file(folder / "input.txt", test.input);
    for (const Outcome& outcome : outcomes) {
        write_file(folder / (outcome.solver + ".out"), outcome.out);
        write_file(folder / (outcome.solver + ".err"), outcome.err);
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", outcome.seconds);
        summary += outcome.solver + ": " + status_text(outcome) + ", " + seconds + " s\n";
    }
    write_file(folder / "summary.txt", summary);
    return folder;
}

}  // namespace stress
