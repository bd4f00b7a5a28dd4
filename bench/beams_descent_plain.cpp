// beams-descent-plain: beams-descent's algorithm written out in one file, the
// yardstick its time is held against (bench/NOTES.md). The same tables (the
// dot values and the memo of 20 by 2^20 ints, indexed by cell and visited
// set), the same 40 steps in the same order, the same recursion that walks
// each ray at every visit, the same output on input within the task's limits;
// it checks nothing.
#include <algorithm>
#include <array>
#include <bit>
#include <iostream>
#include <iterator>

namespace {

constexpr long long P = 998244353;

int n, m, a, b;
// A dot in row r and column c is cell r * 4 + c whatever the width.
int mul[5][4];
// Pattern values by cell and visited set, -1 when not computed yet.
int mem[20][1 << 20];

struct Step {
    int di, dj;
};

// Sign quadrant outermost, then the line shape, then its two orientations.
// The first shape gives one step a quadrant, and a square shape no second
// orientation. Worked out at compile time, out of the recursion's loop.
constexpr std::array<Step, 40> list_steps() {
    constexpr int dxy[5] = {1, 1, -1, -1, 1};
    constexpr int shapes[6][2] = {{0, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 3}};
    std::array<Step, 40> steps{};
    int count = 0;
    for (int d = 0; d < 4; ++d)
        for (int j = 0; j < 6; ++j)
            for (int t = 0; t < 2; ++t) {
                const int p = shapes[j][0];
                const int q = shapes[j][1];
                if ((j == 0 && t == d % 2) || (t == 1 && p == q)) continue;
                steps[count++] = {dxy[d] * (t == 0 ? p : q), dxy[d + 1] * (t == 0 ? q : p)};
            }
    return steps;
}

constexpr std::array<Step, 40> steps = list_steps();

// The value of the patterns that go on from `cell` with the dots of `mask`
// used; a set of exactly b dots ends the pattern and is never stored.
long long solve(int cell, int mask) {
    const int k = std::popcount(static_cast<unsigned>(mask));
    if (k == b) return mul[cell / 4][cell % 4];
    if (mem[cell][mask] != -1) return mem[cell][mask];
    long long res = k >= a ? 1 : 0;
    for (const auto [di, dj] : steps) {
        // A move passes over used dots and stops at the first one not used.
        for (int r = cell / 4 + di, c = cell % 4 + dj; 0 <= r && r < n && 0 <= c && c < m; r += di, c += dj) {
            const int x = r * 4 + c;
            if (!(mask >> x & 1)) {
                res = (res + solve(x, mask | 1 << x)) % P;
                break;
            }
        }
    }
    res = res * mul[cell / 4][cell % 4] % P;
    mem[cell][mask] = static_cast<int>(res);
    return res;
}

}  // namespace

int main() {
    for (auto& row : mem) std::fill(std::begin(row), std::end(row), -1);
    std::cin.tie(nullptr);
    std::ios::sync_with_stdio(false);
    std::cin >> n >> m;
    // A grid of 5 columns is stored transposed, as 5 rows of 4.
    const bool transposed = m == 5;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) std::cin >> (transposed ? mul[j][i] : mul[i][j]);
    if (transposed) {
        m = n;
        n = 5;
    }
    std::cin >> a >> b;

    // The sum over the starting dots is not reduced.
    long long total = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < m; ++c) total += solve(r * 4 + c, 1 << (r * 4 + c));
    std::cout << total << "\n";
}
