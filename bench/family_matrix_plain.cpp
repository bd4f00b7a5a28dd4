// family-matrix-plain: family-matrix's algorithm written out in one function,
// the yardstick its time is held against (bench/NOTES.md). The same tables
// (counts, the n by m membership table, the n by n intersection table, each
// one flat array of int), the same loops in the same order, the same output
// on input within the task's limits; it checks nothing.
#include <iostream>
#include <vector>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int n = 0;
    int m = 0;
    std::cin >> n >> m;
    const auto rows = static_cast<std::size_t>(n), columns = static_cast<std::size_t>(m);
    std::vector<int> counts(rows);
    std::vector<int> membership(rows * columns);
    for (std::size_t i = 0; i < rows; ++i) {
        std::cin >> counts[i];
        for (int index = 0; index < counts[i]; ++index) {
            int x = 0;
            std::cin >> x;
            membership[i * columns + static_cast<std::size_t>(x - 1)] = 1;
        }
    }

    // Element outermost, then i, then j.
    std::vector<int> intersection(rows * rows);
    for (std::size_t e = 0; e < columns; ++e)
        for (std::size_t i = 0; i < rows; ++i)
            if (membership[i * columns + e] == 1)
                for (std::size_t j = 0; j < rows; ++j)
                    if (membership[j * columns + e] == 1) ++intersection[i * rows + j];

    // Set i goes at the first other set j it contains that is a proper subset
    // of it or an equal set with a lower number.
    for (std::size_t i = 0; i < rows; ++i) {
        bool dropped = false;
        for (std::size_t j = 0; j < rows && !dropped; ++j) {
            if (j == i) continue;
            const int shared = intersection[i * rows + j];
            const bool contained = shared == counts[j];
            const bool equal = contained && shared == counts[i];
            dropped = contained && (!equal || j < i);
        }
        if (!dropped) std::cout << i << '\n';
    }
}
