#pragma once
// Keeps what a tool writes to files: a test, or a disagreement (the input and
// every program's outputs) in a folder.

#include <filesystem>
#include <string>

#include "tools/runs.hpp"

namespace tools {

// Writes the bytes as the whole file, or fails with the tool's error line.
void write_file(const std::filesystem::path& path, const std::string& bytes);

// Where a run is kept: the --keep folder, or a new folder under the current
// directory named after the run ("stress-beams-1-17", "-2" added when taken).
std::filesystem::path keep_folder(const std::string& keep, const std::string& name);

// Writes input.txt, the stored answer as answer.a when the test has one,
// <program>.out and <program>.err for every program run, and
// summary.txt: the finding, the command that repeats it, where the input came
// from, and each program's exit status and time.
void keep_run(const std::filesystem::path& folder, const Run& run, const std::string& finding,
              const std::string& repeat, const std::string& origin);

}  // namespace tools
