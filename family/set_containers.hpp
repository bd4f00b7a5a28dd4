#pragma once
// The set-container solvers: every set held in a standard set container and
// decided pair by pair. The two programs differ only in the container and in
// the containment test, which each passes to solve_with_containers.

#include <iostream>
#include <vector>

#include "family/family_input.hpp"

namespace family {

// x - 1 taken modulo 2^32, so every 32-bit member has its own stored value.
inline int stored_member(int x) { return static_cast<int>(static_cast<unsigned>(x) - 1u); }

template <class Set>
using ContainmentTest = bool (*)(const Set& sub, const Set& super);

template <class Set>
std::vector<Set> read_family_sets() {
    const FamilySize size = read_family_size();  // m plays no part: members are only compared
    std::vector<Set> sets;
    // Each set comes into being as it is read: memory follows the input, never the n it claims.
    for (int i = 0; i < size.n; ++i) {
        Set& set = sets.emplace_back();
        const int k = read_count(i);
        for (int index = 1; index <= k; ++index) set.insert(stored_member(read_member(i, index, k)));
    }
    return sets;
}

// Each test gets fresh copies of both sets and releases them afterwards:
// nothing is shared or cached between pairs.
template <class Set>
bool contained_in_copies(const Set& sub, const Set& super, ContainmentTest<Set> contained) {
    const Set sub_copy = sub;
    const Set super_copy = super;
    return contained(sub_copy, super_copy);
}

// Set i goes at the first other set j it contains that is a proper subset of
// it or an equal set with a lower number.
template <class Set>
bool dropped(const std::vector<Set>& sets, int i, ContainmentTest<Set> contained) {
    for (int j = 0; j < static_cast<int>(sets.size()); ++j) {
        if (j == i || !contained_in_copies(sets[j], sets[i], contained)) continue;
        if (!(sets[i] == sets[j]) || j < i) return true;
    }
    return false;
}

template <class Set>
void print_minimal_sets(const std::vector<Set>& sets, ContainmentTest<Set> contained) {
    for (int i = 0; i < static_cast<int>(sets.size()); ++i)
        if (!dropped(sets, i, contained)) std::cout << i << '\n';
}

template <class Set, ContainmentTest<Set> contained>
int solve_with_containers() {
    return run_solver([] {
        untie_streams();
        print_minimal_sets(read_family_sets<Set>(), contained);
    });
}

}  // namespace family
