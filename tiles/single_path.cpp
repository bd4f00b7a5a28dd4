// The single-path matching and its visited bits.
#include "tiles/single_path.hpp"

#include <algorithm>

#include "tiles/bridges.hpp"

// Grows a matching one path at a time: kuhn starts the searches, and dfs updates matchL and matchR
// while unwinding.
std::vector<bool> visited(L);

bool dfs(int u) {
    if (visited[u]) return false;
    visited[u] = true;
    for (int v : graph[u])
        if (matchR[v] == -1 || dfs(matchR[v])) {
            // Any earlier partner of v has already been rematched by the recursive call.
            matchR[v] = u;
            matchL[u] = v;
            return true;
        }
    return false;
}

int kuhn(int count) {
    int result = 0;
    for (int i = 0; i < count; ++i) {
        std::fill(visited.begin(), visited.end(), false);
        if (dfs(i)) ++result;
    }
    return result;
}
