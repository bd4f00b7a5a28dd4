// family-matrix: prints the sets of a family that contain no other set,
// deciding containment from the table of intersection sizes.
#include <iostream>

#include "common/command_line.hpp"
#include "family/counting_tables.hpp"
#include "family/help.hpp"

namespace {

// Set i goes at the first other set j it contains (they share all of j's
// count) that is a proper subset of it or an equal set with a lower number.
bool dropped(const family::CountingTables& t, int i) {
    for (int j = 0; j < t.n; ++j) {
        if (j == i) continue;
        const int shared = t.intersection(i, j);
        const bool contained = shared == t.counts[j];
        const bool equal = contained && shared == t.counts[i];
        if (contained && (!equal || j < i)) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = "family-matrix",
                   .summary = "sets of a family that contain no other set, from a table of intersection sizes",
                   .details = "Every member must lie in 1 to m.\n",
                   .task = family::task_help,
                   .example_input = R"(printf '4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n')",
                   .example_output = "1\n3"}));
    return family::run_solver([] {
        family::untie_streams();
        const family::CountingTables t = family::read_counting_tables(family::read_family_size());
        for (int i = 0; i < t.n; ++i)
            if (!dropped(t, i)) std::cout << i << '\n';
    });
}
