#pragma once
// Every task's kit, in the order the suite lists its tasks.

#include <string_view>
#include <vector>

#include "kit/kit.hpp"

namespace suite {

const std::vector<const Kit*>& kits();
const Kit* kit_named(std::string_view task);

// "tiles, beams, ...": the tasks, for messages.
std::string task_list();

}  // namespace suite
