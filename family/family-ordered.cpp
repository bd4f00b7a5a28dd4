// family-ordered: prints the sets of a family that contain no other set,
// holding each set in an ordered set and testing containment by one merge walk.
#include <set>

#include "common/command_line.hpp"
#include "family/help.hpp"
#include "family/set_containers.hpp"

namespace {

using MemberSet = std::set<int>;

// One walk over both sets in increasing order: p on super, q on sub.
bool contained(const MemberSet& sub, const MemberSet& super) {
    auto p = super.begin();
    auto q = sub.begin();
    while (q != sub.end()) {
        if (p == super.end() || *q < *p) return false;
        if (*q == *p) ++q;
        ++p;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(argc, argv,
                      help_text({.program = "family-ordered",
                                 .summary = "sets of a family that contain no other set, holding each set in an "
                                            "ordered set, one merge walk per pair",
                                 .details = "",
                                 .task = family::task_help,
                                 .example_input = R"(printf '4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n')",
                                 .example_output = "1\n3"}));
    return family::solve_with_containers<MemberSet, contained>();
}
