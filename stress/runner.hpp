#pragma once
// Runs one program as a child process: feeds it its input, collects both
// outputs and its exit status, and times it.

#include "stress/task.hpp"

#include <string>
#include <vector>

namespace stress {

// Runs `path` with `args`; a child still running after `limit_seconds` is
// killed together with any process it started. Throws std::runtime_error when
// the program cannot be started.
Outcome run_child(const std::string& path, const std::vector<std::string>& args, const std::string& input,
                  double limit_seconds);

}  // namespace stress
