// tiles-layered-plain: tiles-layered's algorithm written out in one file, the
// yardstick its time is held against (bench/NOTES.md). The same tables (the
// bridge graph of 40 by 40 cells, eight ids a cell on each side, as vectors of
// adjacency lists), the same edges in the same order, the same layered phases
// with their memo of failed searches, the same verdict and picture on input
// within the task's limits; it checks nothing.
#include <array>
#include <bit>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int MAXN = 40;
constexpr int MAXM = 40;
constexpr int L = MAXN * 8 * MAXM;

std::vector<std::vector<int>> graph(L);
std::vector<int> matchL(L, -1);
std::vector<int> matchR(L, -1);
std::vector<int> dist(L, 0);

// A search that failed fails again until the next augmentation or phase: it
// depends on the matching and dist alone.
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

void hopcroft() {
    while (bfs()) {
        ++search_state;
        for (int u = 0; u < L; ++u)
            if (matchL[u] == -1 && dfs(u)) ++search_state;
    }
}

struct Tile {
    int number = 0;  // 0 for an empty cell
    int side = 0;    // 0 for 'a', 1 for any other letter
};

// The first slot of cell (i, j) in direction d: left 0, right 1, up 2, down 3.
int slot_base(int i, int j, int d) { return 8 * (i * MAXN + j) + 2 * d; }

char mark(int bridges, char single) { return bridges == 1 ? single : bridges == 2 ? '#' : ' '; }

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int n = 0;
    int m = 0;
    std::cin >> n >> m;
    std::vector<Tile> grid(static_cast<std::size_t>(n) * m);
    std::vector<std::vector<int>> rowCells(n);
    std::vector<std::vector<int>> colCells(m);
    long long a_total = 0;
    long long b_total = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            char first = 0;
            char second = 0;
            std::cin >> first >> second;
            if (first == '.') continue;
            Tile& tile = grid[i * m + j];
            tile = {first - '0', second == 'a' ? 0 : 1};
            rowCells[i].push_back(j);
            colCells[j].push_back(i);
            (tile.side == 0 ? a_total : b_total) += tile.number;
        }
    if (a_total != b_total) {
        std::cerr << "o=" << b_total << " b=" << a_total << '\n';
        std::cout << "NO\n";
        return 0;
    }

    // Four edges a link, from both slots of its 'a' tile to both of its 'b'
    // tile's: the row links row by row, then the column links column by column.
    std::vector<int> dirMask(grid.size(), 0);
    const auto link = [&](int i1, int j1, int d1, int i2, int j2, int d2) {
        const int first = slot_base(i1, j1, d1);
        const int second = slot_base(i2, j2, d2);
        const bool first_is_a = grid[i1 * m + j1].side == 0;
        const int x = first_is_a ? first : second;
        const int y = first_is_a ? second : first;
        for (int slot : {x, x + 1}) {
            graph[slot].push_back(y);
            graph[slot].push_back(y + 1);
        }
        dirMask[i1 * m + j1] |= 1 << d1;
        dirMask[i2 * m + j2] |= 1 << d2;
    };
    for (int i = 0; i < n; ++i)
        for (std::size_t k = 1; k < rowCells[i].size(); ++k) {
            const int left = rowCells[i][k - 1];
            const int right = rowCells[i][k];
            if (grid[i * m + left].side != grid[i * m + right].side) link(i, left, 1, i, right, 0);
        }
    for (int j = 0; j < m; ++j)
        for (std::size_t k = 1; k < colCells[j].size(); ++k) {
            const int upper = colCells[j][k - 1];
            const int lower = colCells[j][k];
            if (grid[upper * m + j].side != grid[lower * m + j].side) link(upper, j, 3, lower, j, 2);
        }

    // A tile of number d with p links owns 2p - d spares, each joined to all its
    // slots, on the other side from them: they absorb the slots without a bridge.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            const Tile tile = grid[i * m + j];
            const int links = dirMask[i * m + j];
            const int c = slot_base(i, j, 0);
            const int spares = 2 * std::popcount(static_cast<unsigned>(links)) - tile.number;
            for (int s = 0; s < spares; ++s)
                for (int d = 0; d < 4; ++d) {
                    if (!(links >> d & 1)) continue;
                    const int slot = c + 2 * d;
                    if (tile.side == 0) {
                        graph[slot].push_back(c + s);
                        graph[slot + 1].push_back(c + s);
                    } else {
                        graph[c + s].push_back(slot);
                        graph[c + s].push_back(slot + 1);
                    }
                }
        }

    hopcroft();
    if (n == 0) {
        std::cout << "YES\n";
        return 0;
    }

    // A slot carries a bridge when it is matched outside its own cell; tiles
    // written with the number 0 are skipped.
    std::vector<std::array<int, 4>> bridgeCount(grid.size(), std::array<int, 4>{});
    bool ok = true;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            const Tile tile = grid[i * m + j];
            if (tile.number == 0) continue;
            const int cell = i * MAXN + j;
            const std::vector<int>& partner = tile.side == 0 ? matchL : matchR;
            int count = 0;
            for (int d = 0; d < 4; ++d) {
                if (!(dirMask[i * m + j] >> d & 1)) continue;
                int bridges = 0;
                for (int t : {8 * cell + 2 * d, 8 * cell + 2 * d + 1})
                    if (partner[t] != -1 && partner[t] / 8 != cell) ++bridges;
                bridgeCount[i * m + j][d] = bridges;
                count += bridges;
            }
            if (count != tile.number) ok = false;
        }
    std::cout << (ok ? "YES" : "NO") << '\n';

    // The picture: three lines a row, three characters a cell; a single bridge
    // is '-' or '|' on both its tiles, a double bridge '#'.
    for (int i = 0; i < n; ++i) {
        std::string upper, middle, lower;
        for (int j = 0; j < m; ++j) {
            const Tile tile = grid[i * m + j];
            if (tile.number == 0) {
                upper += "   ";
                middle += "   ";
                lower += "   ";
                continue;
            }
            const std::array<int, 4>& b = bridgeCount[i * m + j];
            upper += {' ', mark(b[2], '|'), ' '};
            middle += mark(b[0], '-') + std::to_string(tile.number) + mark(b[1], '-');
            lower += {' ', mark(b[3], '|'), ' '};
        }
        std::cerr << upper << '\n' << middle << '\n' << lower << '\n';
    }
}
