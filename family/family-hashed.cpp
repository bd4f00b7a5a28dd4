// family-hashed: prints the sets of a family that contain no other set,
// holding each set in a hash set and testing containment by look-ups.
#include <algorithm>
#include <unordered_set>

#include "family/set_containers.hpp"

using member_set = std::unordered_set<int>;

// Every element of sub, in its iteration order, looked up in super.
bool contained(const member_set& sub, const member_set& super) {
    return std::all_of(sub.begin(), sub.end(), [&](int x) { return super.contains(x); });
}

int main() { return solve_with_containers<member_set, contained>(); }
