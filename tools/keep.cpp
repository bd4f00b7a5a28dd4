/*
 * Saves a run as a folder of plain files. keep_folder only picks the path; keep_run creates the
 * folder and passes each file to write_file, with the summary built up along the way and written
 * last.
 */
#include "tools/keep.hpp"

#include <cstdio>
#include <fstream>

#include "common/fail.hpp"

namespace tools {

namespace {

namespace fs = std::filesystem;

std::string status_text(const suite::Outcome& outcome) {
    // A run with both flags set is reported as timed out.
    if (outcome.timed_out) return "stopped after the time limit";
    if (outcome.too_much_output) return "stopped after too much output";
    return "exit status " + std::to_string(outcome.status);
}

}  // namespace

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffered bytes, so a full disk still shows in the check below.
    file.close();
    if (!file) fail("cannot write " + path.string());
}

fs::path keep_folder(const std::string& keep, const std::string& name) {
    if (!keep.empty()) return keep;
    fs::path folder = name;
    // With "a" and "a-2" taken, the loop ends at "a-3".
    for (int k = 2; fs::exists(folder); ++k) folder = name + "-" + std::to_string(k);
    return folder;
}

void keep_run(const fs::path& folder, const Run& run, const std::string& finding, const std::string& repeat,
              const std::string& origin) {
    std::error_code error;
    // A folder that already exists is no error here, so files of the same names in it are
    // overwritten.
    fs::create_directories(folder, error);
    if (error) fail("cannot create " + folder.string() + ": " + error.message());
    std::string summary = finding + "\nrepeat: " + repeat + "\n" + origin + "\n";
    write_file(folder / "input.txt", run.test.input);
    if (run.answer) write_file(folder / "answer.a", *run.answer);
    for (const suite::Outcome& outcome : run.outcomes) {
        write_file(folder / (outcome.program + ".out"), outcome.out);
        write_file(folder / (outcome.program + ".err"), outcome.err);
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", outcome.seconds);
        summary += outcome.program + ": " + status_text(outcome) + ", " + seconds + " s\n";
    }
    write_file(folder / "summary.txt", summary);
}

}  // namespace tools
