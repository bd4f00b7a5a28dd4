// The counting tables: the sets read into the membership table, then the intersections counted.
#include "family/counting_tables.hpp"

#include <algorithm>
#include <string>

#include "common/fail.hpp"

namespace family {

namespace {

// The counts grow set by set: a count of sets that the input does not hold
// takes no memory.
void read_members(CountingTables& t) {
    for (int i = 0; i < t.n; ++i) {
        const int k = read_count(i);
        t.counts.push_back(k);
        for (int index = 1; index <= k; ++index) {
            const int x = read_member(i, index, k);
            if (x < 1 || x > t.m)
                fail("set " + std::to_string(i) + " has member " + std::to_string(x) + " outside 1 to " +
                     std::to_string(t.m));
            t.membership(i, x - 1) = 1;
        }
    }
}

// Element outermost, then i, then j. The bounds and row i of the table are
// taken once before the loops that use them: a count written to the table is
// an int, which could be t.n as far as the compiler knows, and the table's
// layout is read only where a count is written, so it would read them again
// after every count.
void count_intersections(CountingTables& t) {
    const int n = t.n, m = t.m;
    for (int e = 0; e < m; ++e)
        for (int i = 0; i < n; ++i)
            if (t.membership(i, e) == 1) {
                int* shared = &t.intersection(i, 0);
                for (int j = 0; j < n; ++j)
                    if (t.membership(j, e) == 1) ++shared[j];
            }
}

}  // namespace

// calloc's fresh pages cost memory only once written, so a table sized by n
// and m takes memory as the input fills it, not all at once before the sets
// are read; a table the system refuses is the failure line.
IntTable::IntTable(std::size_t rows, std::size_t width, std::string_view name)
    : width_(width), cells_(static_cast<int*>(std::calloc(std::max<std::size_t>(rows * width, 1), sizeof(int)))) {
    if (!cells_)
        fail("cannot allocate the " + std::string(name) + " of " + std::to_string(rows) + " by " +
             std::to_string(width) + " integers");
}

CountingTables read_counting_tables(FamilySize size) {
    CountingTables t;
    t.n = size.n;
    t.m = size.m;
    if (t.m < 0) fail("m = " + std::to_string(t.m) + " is negative");
    t.membership = IntTable(t.n, t.m, "membership table");
    read_members(t);
    t.intersection = IntTable(t.n, t.n, "intersection table");
    count_intersections(t);
    return t;
}

}  // namespace family
