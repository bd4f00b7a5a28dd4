#pragma once
// The size classes of generated inputs.

#include <optional>
#include <string_view>

namespace stress {

enum class Size { small, medium, large };

std::optional<Size> size_named(std::string_view name);
std::string_view size_name(Size size);

}  // namespace stress
