// family-hashed: prints the sets of a family that contain no other set,
// holding each set in a hash set and testing containment by look-ups.
#include <algorithm>
#include <unordered_set>

#include "common/command_line.hpp"
#include "family/help.hpp"
#include "family/set_containers.hpp"

namespace {

using MemberSet = std::unordered_set<int>;

// Every element of sub, in its iteration order, looked up in super.
bool contained(const MemberSet& sub, const MemberSet& super) {
    return std::all_of(sub.begin(), sub.end(), [&](int x) { return super.contains(x); });
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text(
            {.program = "family-hashed",
             .summary = "sets of a family that contain no other set, holding each set in a hash set, look-ups per pair",
             .details = "",
             .task = family::task_help,
             .example_input = R"(printf '4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n')",
             .example_output = "1\n3"}));
    return family::solve_with_containers<MemberSet, contained>();
}
