// family-ordered: prints the sets of a family that contain no other set,
// holding each set in an ordered set and testing containment by one merge walk.
#include <set>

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

int main() { return family::solve_with_containers<MemberSet, contained>(); }
