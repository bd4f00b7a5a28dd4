#pragma once
// Reading the set family: n and m, then for each set its count k and its k
// member numbers, all as whitespace-separated decimal tokens.

#include <iostream>

namespace family {

struct FamilySize {
    int n;  // sets, numbered 0 to n - 1
    int m;  // elements, numbered 1 to m
};

// Unties standard input from standard output and stops synchronising the
// standard streams with C's, before the first read.
void untie_streams();

// Runs a solver; memory that runs out becomes the failure line, not an abort.
int run_solver(void (*solve)());

// Reads n and m; n must not be negative (what m may be is the solver's own concern).
FamilySize read_family_size();

// Reads the count k of set `set`; it must not be negative.
int read_count(int set);

[[noreturn]] void member_missing(int set, int index, int count);

// Reads member `index` (counted from 1) of the `count` members of set `set`.
inline int read_member(int set, int index, int count) {
    int x;
    if (!(std::cin >> x)) member_missing(set, index, count);
    return x;
}

}  // namespace family
