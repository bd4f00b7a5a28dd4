#pragma once
// Maximum matching of the bridge graph by single-path augmenting search: one
// search from each left vertex in turn.

#include <vector>

// One bit per left vertex: reached by the current search.
extern std::vector<bool> visited;

// Searches for an augmenting path from left vertex u and applies it.
bool dfs(int u);

// Tries left ids 0 to count - 1 in increasing order, clearing visited before
// each try; returns the number of successful searches.
int kuhn(int count);

// The same routine under the name tiles-picture uses.
inline int hungarian(int count) { return kuhn(count); }
