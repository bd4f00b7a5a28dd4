#pragma once
// Keeps a disagreement: the input and every solver's output, in a folder.

#include "stress/options.hpp"

#include <filesystem>

namespace stress {

// Writes input.txt, <solver>.out, <solver>.err and summary.txt (the finding, the
// command that repeats the run, and each solver's exit status and time) into the
// --keep folder or a new folder under the current directory; returns the folder.
std::filesystem::path keep_run(const Options& options, std::int64_t run, const Test& test,
                               const std::vector<Outcome>& outcomes, const std::string& finding);

}  // namespace stress
