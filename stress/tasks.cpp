/*
 * Ties each task's name to its solvers, its test maker and the rule that compares their outputs.
 * The table is built on the first call of tasks() and is never changed, so pointers from
 * task_named stay valid while the program runs. Unknown names give null or nullopt.
 */
#include "stress/task.hpp"

#include <array>

namespace stress {

const std::vector<Task>& tasks() {
    // Solver order matters for tone: tone_agreement reads outcomes by position, nearest, down, up,
    // zero, then the same four for legacy.
    static const std::vector<Task> all = {
        {"tiles", {"tiles-layered", "tiles-picture", "tiles-augment", "tiles-tally"}, tiles_test, tiles_agreement},
        {"beams",
         {"beams-descent", "beams-descent-guards", "beams-descent-matrix", "beams-loop"},
         beams_test,
         identical_outputs},
        {"pieces", {"pieces-marks", "pieces-memo"}, pieces_test, identical_outputs},
        {"tape", {"tape-fast", "tape-synced"}, tape_test, identical_outputs},
        {"family",
         {"family-matrix", "family-components", "family-ordered", "family-hashed"},
         family_test,
         identical_outputs},
        {"tone",
         {"tone-nearest", "tone-down", "tone-up", "tone-zero", "tone-nearest-legacy", "tone-down-legacy",
          "tone-up-legacy", "tone-zero-legacy"},
         tone_test,
         tone_agreement},
    };
    return all;
}

const Task* task_named(std::string_view name) {
    for (const Task& task : tasks())
        if (task.name == name) return &task;
    return nullptr;
}

std::optional<Size> size_named(std::string_view name) {
    for (Size size : {Size::small, Size::medium, Size::large})
        if (size_name(size) == name) return size;
    return std::nullopt;
}

std::string_view size_name(Size size) {
    // Indexed by the enumerator's value, so the names must keep the enum's order.
    static constexpr std::array<std::string_view, 3> names = {"small", "medium", "large"};
    return names[static_cast<int>(size)];
}

}  // namespace stress
