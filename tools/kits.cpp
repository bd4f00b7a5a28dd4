/*
 * Holds the one list of kits that both the lookup by task name and the task list for messages
 * walk, so a kit added there reaches both, in the same order.
 */
#include "tools/kits.hpp"

#include "beams/kit/kit.hpp"
#include "family/kit/kit.hpp"
#include "pieces/kit/kit.hpp"
#include "tape/kit/kit.hpp"
#include "tiles/kit/kit.hpp"
#include "tone/kit/kit.hpp"
#include "word/kit/kit.hpp"

namespace suite {

const std::vector<const Kit*>& kits() {
    static const std::vector<const Kit*> all = {
        &tiles::kit::record(),  &beam_grid::kit::record(), &pieces::kit::record(), &tape::kit::record(),
        &family::kit::record(), &tone::kit::record(),      &word::kit::record()};
    return all;
}

const Kit* kit_named(std::string_view task) {
    for (const Kit* kit : kits())
        if (kit->task == task) return kit;
    // An unknown task gives null, which the caller has to check before use.
    return nullptr;
}

std::string task_list() {
    std::vector<std::string> names;
    for (const Kit* kit : kits()) names.emplace_back(kit->task);
    return joined(names);
}

}  // namespace suite
