#pragma once

#include <string>
#include <vector>

namespace stress {

// "a, b, c": the names of solvers in a disagreement.
inline std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace stress
