// Reading the set family item by item; a missing or malformed item is the error line naming its place.
#include "family/family_input.hpp"

#include <new>
#include <string>

#include "common/fail.hpp"

namespace family {

namespace {

int read_int(const std::string& what) {
    int value;
    // End of input, a non-number and an out-of-range value such as 2147483648 all fail the
    // extraction alike.
    if (!(std::cin >> value)) fail(what + " is missing or not a 32-bit integer");
    return value;
}

}  // namespace

void untie_streams() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
}

int run_solver(void (*solve)()) {
    try {
        solve();
    } catch (const std::bad_alloc&) {
        // Only bad_alloc is caught; an exception thrown by a failure end passes through to the
        // caller.
        fail("out of memory");
    }
    return 0;
}

FamilySize read_family_size() {
    const int n = read_int("n");
    const int m = read_int("m");
    // Checked after both reads, so the input "-1" alone reports m as missing, not n as negative.
    if (n < 0) fail("n = " + std::to_string(n) + " is negative");
    return {n, m};
}

int read_count(int set) {
    int k;
    // The text is built only on failure; through read_int it would be built for every set.
    if (!(std::cin >> k)) fail("the count of set " + std::to_string(set) + " is missing or not a 32-bit integer");
    if (k < 0) fail("the count of set " + std::to_string(set) + " is negative: " + std::to_string(k));
    return k;
}

void member_missing(int set, int index, int count) {
    fail("set " + std::to_string(set) + ": member " + std::to_string(index) + " of " + std::to_string(count) +
         " is missing or not a 32-bit integer");
}

}  // namespace family
