// family-hashed: prints the sets of a family that contain no other set,
// holding each set in a hash set and testing containment by look-ups.
#include <algorithm>
#include <unordered_set>

#include "family/set_containers.hpp"

namespace {

using MemberSet = std::unordered_set<int>;

// Every element of sub, in its iteration order, looked up in super.
bool contained(const MemberSet& sub, const MemberSet& super) {
    return std::all_of(sub.begin(), sub.end(), [&](int x) { return super.contains(x); });
}

}  // namespace

int main() { return family::solve_with_containers<MemberSet, contained>(); }
