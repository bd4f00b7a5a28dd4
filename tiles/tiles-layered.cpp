// tiles-layered: decides the tile puzzle by a maximum matching of the bridge
// graph found in layered phases, checks every tile and draws the bridges.
#include <vector>

#include "common/command_line.hpp"
#include "tiles/bridges.hpp"
#include "tiles/help.hpp"
#include "tiles/picture.hpp"

namespace {

// Layer of each left vertex in the current phase, -1 when not reached.
std::vector<int> dist(L, 0);

// A search writes matchL and matchR only when it succeeds, and it marks
// nothing, so its outcome depends on the matching and dist alone: a search that
// failed fails again until the next augmentation or phase. Remembering failures
// keeps every search linear without changing the matching found.
int search_state = 0;
std::vector<int> failed_in(L, -1);

bool bfs() {
    std::vector<int> queue;
    queue.reserve(L);
    for (int u = 0; u < L; ++u) {
        if (matchL[u] == -1) {
            dist[u] = 0;
            queue.push_back(u);
        } else {
            dist[u] = -1;
        }
    }
    bool found = false;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int u = queue[head];
        for (int v : graph[u]) {
            const int w = matchR[v];
            if (w == -1) {
                found = true;
            } else if (dist[w] == -1) {
                dist[w] = dist[u] + 1;
                queue.push_back(w);
            }
        }
    }
    return found;
}

bool dfs(int u) {
    if (u == -1) return true;
    if (failed_in[u] == search_state) return false;
    for (int v : graph[u]) {
        const int w = matchR[v];
        if ((w == -1 || dist[w] == dist[u] + 1) && dfs(w)) {
            matchR[v] = u;
            matchL[u] = v;
            return true;
        }
    }
    failed_in[u] = search_state;
    return false;
}

int hopcroft() {
    int count = 0;
    while (bfs()) {
        ++search_state;
        for (int u = 0; u < L; ++u)
            if (matchL[u] == -1 && dfs(u)) {
                ++count;
                ++search_state;
            }
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = "tiles-layered",
                   .summary = "whether a tile puzzle can be solved, by a maximum matching found in layered phases",
                   .details = tiles::picture_help,
                   .task = tiles::task_help,
                   .example_input = R"(printf '1 2\n1a1b\n')",
                   .example_output = "YES"}));
    return tiles::check_and_draw([] { hopcroft(); });
}
