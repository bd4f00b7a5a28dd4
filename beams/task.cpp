// The beam grid task's global tables, the start-up fill of the memo, and the reading of a test.
#include "beams/task.hpp"

#include <algorithm>
#include <iterator>
#include <iostream>
#include <string>

#include <sys/mman.h>

#include "common/fail.hpp"

int n, m, a, b;
int mul[5][4];
// Aligned to a huge page, see below.
alignas(1 << 21) int mem[20][1 << 20];

namespace {

// The whole memo is marked as not computed before main runs, even for an
// empty input. On huge pages this start-up fill, paid by every run, and the
// scattered look-ups while solving are many times cheaper; where the system
// offers none, ordinary pages serve the same.
[[maybe_unused]] const bool mem_marked = [] {
    madvise(mem, sizeof mem, MADV_HUGEPAGE);
    for (auto& row : mem) std::fill(std::begin(row), std::end(row), -1);
    return true;
}();

// A grid that would be stored with more than 5 rows or 4 columns would write
// outside mul and the memo; it is refused before any value is stored.
void check_fits() {
    if (n <= 0 || m <= 0) return;
    const int rows = m == 5 ? 5 : n;
    const int columns = m == 5 ? n : m;
    if (rows > 5 || columns > 4)
        fail("a grid of " + std::to_string(n) + " rows and " + std::to_string(m) +
             " columns fits neither 5 rows and 4 columns nor 4 rows and 5 columns");
}

}  // namespace

namespace beam_grid {

void read_task() {
    std::cin.tie(nullptr);
    std::ios::sync_with_stdio(false);
    std::cin >> n >> m;
    check_fits();
    // With a size of 0 or below no value is read and the answer is 0: no pass
    // need walk the other size, however large.
    if (n <= 0 || m <= 0) n = m = 0;
    const bool transposed = m == 5;
    // Once a read fails, the numbers not read keep the zeros the tables start
    // with.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) std::cin >> (transposed ? mul[j][i] : mul[i][j]);
    if (transposed) {
        m = n;
        n = 5;
    }
    std::cin >> a >> b;
}

void print_answer(long long answer) { std::cout << answer << "\n"; }

}  // namespace beam_grid
