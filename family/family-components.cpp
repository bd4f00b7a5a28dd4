// family-components: prints the sets of a family that contain no other set,
// through the graph of containment between the sets: groups of equal sets are
// its strongly connected components (Kosaraju's two passes), and a last pass
// keeps the components that no earlier one in topological order reaches.
#include <algorithm>
#include <deque>
#include <iostream>
#include <string>
#include <vector>

#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "family/counting_tables.hpp"
#include "family/help.hpp"

namespace {

const int N = 1015;

// A vertex is visited in the current pass when its mark equals timestamp;
// marks are never cleared, an old one simply stops matching.
std::vector<int> visited(N);
std::vector<std::vector<int>> G(N);    // successors: the supersets of each set
std::vector<std::vector<int>> G_t(N);  // predecessors
std::vector<int> rep(N);               // the leader of each vertex's component
std::deque<int> S;                     // the vertices as the first pass finished them
int timestamp = 0;

const int none = 987654321;

void fill_stack(int v) {
    visited[v] = timestamp;
    for (int u : G[v])
        if (visited[u] != timestamp) fill_stack(u);
    S.push_back(v);
}

void mark_component(int v, int r) {
    visited[v] = timestamp;
    rep[v] = r;
    for (int u : G_t[v])
        if (visited[u] != timestamp) mark_component(u, r);
}

// The lowest vertex newly reached from v whose leader is r, or none.
int dfs(int v, int r) {
    if (visited[v] == timestamp) return none;
    visited[v] = timestamp;
    int best = rep[v] == r ? v : none;
    for (int u : G[v]) best = std::min(best, dfs(u, r));
    return best;
}

// The leaders of the components, in topological order.
std::deque<int> kosaraju(int n) {
    ++timestamp;
    for (int i = 0; i < n; ++i)
        if (visited[i] != timestamp) fill_stack(i);
    ++timestamp;
    std::deque<int> leaders;
    while (!S.empty()) {
        const int v = S.back();
        S.pop_back();
        if (visited[v] != timestamp) {
            mark_component(v, v);
            leaders.push_back(v);
        }
    }
    return leaders;
}

// An edge from i to j when set i is contained in set j; lists come out in
// increasing order of vertex number.
void add_containment_edges(const family::CountingTables& t) {
    for (int i = 0; i < t.n; ++i)
        for (int j = 0; j < t.n; ++j)
            if (j != i && t.intersection(i, j) == t.counts[i]) {
                G[i].push_back(j);
                G_t[j].push_back(i);
            }
}

// One shared pass mark: a vertex reached from one leader is never entered again.
std::vector<int> unreached_leaders(const std::deque<int>& leaders) {
    ++timestamp;
    std::vector<int> answer;
    for (int v : leaders)
        if (const int r = dfs(v, rep[v]); r != none) answer.push_back(r);
    std::sort(answer.begin(), answer.end());
    return answer;
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = "family-components",
                   .summary = "sets of a family that contain no other set, through the strongly connected "
                              "components of the containment graph",
                   .details = "It holds at most 1015 sets, and every member must lie in 1 to m.\n",
                   .task = family::task_help,
                   .example_input = R"(printf '4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n')",
                   .example_output = "1\n3"}));
    return family::run_solver([] {
        family::untie_streams();
        const family::FamilySize size = family::read_family_size();
        if (size.n > N)
            fail("n = " + std::to_string(size.n) + " exceeds the " + std::to_string(N) + " sets the graph holds");
        const family::CountingTables t = family::read_counting_tables(size);
        add_containment_edges(t);
        for (int i : unreached_leaders(kosaraju(t.n))) std::cout << i << '\n';
    });
}
