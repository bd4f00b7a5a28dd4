#pragma once
// The set-container solvers: every set held in a standard set container and
// decided pair by pair. The two programs differ only in the container and in
// the containment test, which each passes to solve_with_containers.

#include <iostream>
#include <vector>

#include "family/family_input.hpp"

// x - 1 taken modulo 2^32, so every 32-bit member has its own stored value.
inline int stored_member(int x) { return static_cast<int>(static_cast<unsigned>(x) - 1u); }

template <class Set>
using containment_test = bool (*)(const Set& sub, const Set& super);

template <class Set>
std::vector<Set> read_family_sets() {
    const family_size size = read_family_size();  // m plays no part: members are only compared
    std::vector<Set> family;
    // Room for n sets, each built as it arrives: memory follows the input read.
    family.reserve(size.n);
    for (int i = 0; i < size.n; ++i) {
        Set& set = family.emplace_back();
        const int k = read_count(i);
        for (int index = 1; index <= k; ++index) set.insert(stored_member(read_member(i, index, k)));
    }
    return family;
}

// Each test gets fresh copies of both sets and releases them afterwards:
// nothing is shared or cached between pairs.
template <class Set>
bool contained_in_copies(const Set& sub, const Set& super, containment_test<Set> contained) {
    const Set sub_copy = sub;
    const Set super_copy = super;
    return contained(sub_copy, super_copy);
}

// Set i goes at the first other set j it contains that is a proper subset of
// it or an equal set with a lower number.
template <class Set>
bool dropped(const std::vector<Set>& family, int i, containment_test<Set> contained) {
    for (int j = 0; j < static_cast<int>(family.size()); ++j) {
        if (j == i || !contained_in_copies(family[j], family[i], contained)) continue;
        if (!(family[i] == family[j]) || j < i) return true;
    }
    return false;
}

template <class Set>
void print_minimal_sets(const std::vector<Set>& family, containment_test<Set> contained) {
    for (int i = 0; i < static_cast<int>(family.size()); ++i)
        if (!dropped(family, i, contained)) std::cout << i << '\n';
}

template <class Set, containment_test<Set> contained>
int solve_with_containers() {
    return run_solver([] {
        untie_streams();
        print_minimal_sets(read_family_sets<Set>(), contained);
    });
}
