// Cross-checks of the four tile solvers on generated instances: against each
// other, against an exhaustive search over the bridges of every link, and the
// layered solver's picture against a word-for-word layered search run here.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.hpp"
#include "tiles/bridges.hpp"
#include "tiles/instance.hpp"
#include "tiles/picture.hpp"

namespace {

// ---- The test's own view of an instance ----

struct puzzle {
    int n = 0, m = 0;
    std::vector<std::string> cell;  // n * m cells, row-major, ".." or digit and letter

    bool tile(int i, int j) const { return cell[i * m + j][0] != '.'; }
    int number(int i, int j) const { return cell[i * m + j][0] - '0'; }
    char letter(int i, int j) const { return cell[i * m + j][1]; }
    std::string text() const {
        std::string s = std::to_string(n) + " " + std::to_string(m) + "\n";
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < m; ++j) s += cell[i * m + j];
            s += "\n";
        }
        return s;
    }
};

struct position {
    int i, j;
};
struct pair_of_tiles {
    position first, second;
    int d1, d2;  // the first tile faces the second in d1, the second faces back in d2
};

// Consecutive tiles of every row and every column, linked or not.
std::vector<pair_of_tiles> neighbours(const puzzle& p) {
    std::vector<pair_of_tiles> pairs;
    for (int i = 0; i < p.n; ++i)
        for (int j = 0, last = -1; j < p.m; ++j)
            if (p.tile(i, j)) {
                if (last >= 0) pairs.push_back({{i, last}, {i, j}, tiles::dir_right, tiles::dir_left});
                last = j;
            }
    for (int j = 0; j < p.m; ++j)
        for (int i = 0, last = -1; i < p.n; ++i)
            if (p.tile(i, j)) {
                if (last >= 0) pairs.push_back({{last, j}, {i, j}, tiles::dir_down, tiles::dir_up});
                last = i;
            }
    return pairs;
}

std::vector<pair_of_tiles> links(const puzzle& p) {
    std::vector<pair_of_tiles> result;
    for (const pair_of_tiles& q : neighbours(p))
        if ((p.letter(q.first.i, q.first.j) == 'a') != (p.letter(q.second.i, q.second.j) == 'a')) result.push_back(q);
    return result;
}

// Whether 0, 1 or 2 bridges per link can give every tile exactly its number.
bool solvable(const puzzle& p) {
    const std::vector<pair_of_tiles> ls = links(p);
    std::vector<int> need(p.n * p.m, 0);
    for (int k = 0; k < p.n * p.m; ++k)
        if (p.tile(k / p.m, k % p.m)) need[k] = p.number(k / p.m, k % p.m);
    auto search = [&](auto&& self, std::size_t next) -> bool {
        if (next == ls.size()) return std::all_of(need.begin(), need.end(), [](int x) { return x == 0; });
        int& a = need[ls[next].first.i * p.m + ls[next].first.j];
        int& b = need[ls[next].second.i * p.m + ls[next].second.j];
        for (int bridges = 0; bridges <= 2 && bridges <= a && bridges <= b; ++bridges) {
            a -= bridges;
            b -= bridges;
            const bool found = self(self, next + 1);
            a += bridges;
            b += bridges;
            if (found) return true;
        }
        return false;
    };
    return search(search, 0);
}

// ---- Generated instances ----

struct maker {
    std::mt19937 rng;
    int below(int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); }

    // Tiles placed at random, bridges laid on random links, every number the
    // bridges its tile got; then some numbers are nudged to make most
    // instances unsolvable, some of them with equal letter totals.
    puzzle make(int maxN, int maxM, int tilePercent, bool keepZeros) {
        puzzle p;
        p.n = 1 + below(maxN);
        p.m = 1 + below(maxM);
        p.cell.assign(p.n * p.m, "..");
        for (std::string& c : p.cell)
            if (below(100) < tilePercent) c = std::string{'0', below(2) ? 'a' : 'b'};
        for (const pair_of_tiles& l : links(p)) {
            const int bridges = below(3);
            p.cell[l.first.i * p.m + l.first.j][0] += bridges;
            p.cell[l.second.i * p.m + l.second.j][0] += bridges;
        }
        // Dropping a bridgeless tile links its neighbours with no bridge: still solvable.
        if (!keepZeros)
            for (std::string& c : p.cell)
                if (c[0] == '0') c = "..";
        nudge(p);
        return p;
    }

    void nudge(puzzle& p) {
        std::vector<int> tiles[2];
        for (int k = 0; k < p.n * p.m; ++k)
            if (p.cell[k][0] != '.') tiles[p.cell[k][1] == 'a'].push_back(k);
        auto shift = [&](const std::vector<int>& of, int by) {
            if (of.empty()) return;
            char& digit = p.cell[of[below(static_cast<int>(of.size()))]][0];
            if (digit + by >= '1' && digit + by <= '9') digit = static_cast<char>(digit + by);
        };
        switch (below(4)) {
            case 0: break;
            case 1: shift(tiles[below(2)], below(2) ? 1 : -1); break;
            default: {
                const int by = below(2) ? 1 : -1;  // equal totals, wrong numbers
                shift(tiles[0], by);
                shift(tiles[1], by);
            }
        }
    }
};

bool has_zero_tile(const puzzle& p) {
    return std::any_of(p.cell.begin(), p.cell.end(), [](const std::string& c) { return c[0] == '0'; });
}

// ---- Pictures ----

int marks(char c) { return c == '#' ? 2 : c == '-' || c == '|' ? 1 : 0; }

// Bridge marks of every cell, [k][d], read back from a picture; fails the test
// when the picture does not draw the puzzle's tiles in place.
std::vector<std::array<int, 4>> read_picture(const puzzle& p, const std::string& picture) {
    std::vector<std::string> rows;
    std::istringstream in(picture);
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    std::vector<std::array<int, 4>> b(p.n * p.m, std::array<int, 4>{});
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(3 * p.n));
    if (rows.size() != static_cast<std::size_t>(3 * p.n)) return b;
    for (int i = 0; i < p.n; ++i)
        for (int j = 0; j < p.m; ++j) {
            const std::string& up = rows[3 * i];
            const std::string& mid = rows[3 * i + 1];
            const std::string& down = rows[3 * i + 2];
            const bool drawn = p.tile(i, j) && p.number(i, j) != 0;
            EXPECT_EQ(mid[3 * j + 1], drawn ? p.cell[i * p.m + j][0] : ' ');
            b[i * p.m + j] = {marks(mid[3 * j]), marks(mid[3 * j + 2]), marks(up[3 * j + 1]), marks(down[3 * j + 1])};
        }
    return b;
}

// Both ends of a bridge show the same marks, directions without a neighbour
// show none, and on a YES every tile's marks add up to its number.
void expect_consistent(const puzzle& p, const std::string& picture, bool yes) {
    const std::vector<std::array<int, 4>> b = read_picture(p, picture);
    std::vector<std::array<bool, 4>> hasNeighbour(p.n * p.m, std::array<bool, 4>{});
    for (const pair_of_tiles& q : neighbours(p)) {
        const int first = q.first.i * p.m + q.first.j, second = q.second.i * p.m + q.second.j;
        hasNeighbour[first][q.d1] = hasNeighbour[second][q.d2] = true;
        if (p.number(q.first.i, q.first.j) != 0 && p.number(q.second.i, q.second.j) != 0) {
            EXPECT_EQ(b[first][q.d1], b[second][q.d2]) << "tiles " << first << " and " << second;
        }
    }
    for (int k = 0; k < p.n * p.m; ++k) {
        for (int d = 0; d < 4; ++d) {
            if (!hasNeighbour[k][d]) {
                EXPECT_EQ(b[k][d], 0) << "cell " << k;
            }
        }
        if (yes && p.tile(k / p.m, k % p.m)) {
            EXPECT_EQ(b[k][0] + b[k][1] + b[k][2] + b[k][3], p.number(k / p.m, k % p.m)) << "cell " << k;
        }
    }
}

// ---- The layered search word for word, without memory of failed searches ----

std::vector<int> layer(L);

bool plain_bfs() {
    std::vector<int> queue;
    for (int u = 0; u < L; ++u) {
        layer[u] = matchL[u] == -1 ? 0 : -1;
        if (matchL[u] == -1) queue.push_back(u);
    }
    bool found = false;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (int v : graph[queue[head]]) {
            const int w = matchR[v];
            if (w == -1) found = true;
            else if (layer[w] == -1) {
                layer[w] = layer[queue[head]] + 1;
                queue.push_back(w);
            }
        }
    return found;
}

bool plain_dfs(int u) {
    if (u == -1) return true;
    for (int v : graph[u]) {
        const int w = matchR[v];
        if ((w == -1 || layer[w] == layer[u] + 1) && plain_dfs(w)) {
            matchR[v] = u;
            matchL[u] = v;
            return true;
        }
    }
    return false;
}

// What tiles-layered should print, computed in this process.
testing_suite::Run plain_layered(const std::string& text) {
    tiles::reset_bridge_graph();
    std::istringstream in(text);
    const tiles::Instance inst = tiles::read_instance(in, MAXN, MAXM);
    testing_suite::Run run{"", "", 0};
    if (inst.a_total != inst.b_total) {
        run.out = "NO\n";
        run.err = "o=" + std::to_string(inst.b_total) + " b=" + std::to_string(inst.a_total) + "\n";
        return run;
    }
    const std::vector<std::uint8_t> dirMask = tiles::add_link_edges(inst);
    tiles::add_spares(inst, dirMask);
    while (plain_bfs())
        for (int u = 0; u < L; ++u)
            if (matchL[u] == -1) plain_dfs(u);
    tiles::BridgeCounts bridgeCount(inst.cells.size(), std::array<int, 4>{});
    run.out = tiles::check_tiles(inst, dirMask, bridgeCount) ? "YES\n" : "NO\n";
    std::ostringstream picture;
    tiles::draw_picture(picture, inst, bridgeCount);
    run.err = picture.str();
    return run;
}

// ---- The checks ----

struct verdicts {
    bool layered, picture, augment, tally;
};

// Runs all four solvers; checks their exit status, the pictures' consistency,
// and that the screen never says NO where a matching solver says YES.
verdicts run_all(const puzzle& p) {
    const std::string text = p.text();
    auto yes = [&](const std::string& program, std::string* err) {
        const testing_suite::Run run = testing_suite::run_program(program, text);
        EXPECT_EQ(run.status, 0) << program << "\n" << text;
        EXPECT_TRUE(run.out == "YES\n" || run.out == "NO\n") << program << "\n" << text;
        if (err) *err = run.err;
        return run.out == "YES\n";
    };
    std::string layeredErr, pictureErr;
    const verdicts v{yes("tiles-layered", &layeredErr), yes("tiles-picture", &pictureErr),
                     yes("tiles-augment", nullptr), yes("tiles-tally", nullptr)};
    if (layeredErr.rfind("o=", 0) != 0) {
        SCOPED_TRACE(text);
        expect_consistent(p, layeredErr, v.layered);
        expect_consistent(p, pictureErr, v.picture);
    }
    if (v.augment) {
        EXPECT_TRUE(v.layered && v.picture && v.tally) << text;
    }
    if (!has_zero_tile(p)) {
        EXPECT_TRUE(v.layered == v.augment && v.picture == v.augment) << text;
    }
    return v;
}

void expect_layered_as_plain(const puzzle& p) {
    const std::string text = p.text();
    const testing_suite::Run expected = plain_layered(text);
    const testing_suite::Run run = testing_suite::run_program("tiles-layered", text);
    EXPECT_EQ(run.out, expected.out) << text;
    EXPECT_EQ(run.err, expected.err) << text;
}

TEST(TileCross, SmallInstancesAgainstExhaustiveSearch) {
    maker make{std::mt19937(20261215)};
    int solvableCount = 0, screenWrong = 0;
    for (int round = 0; round < 120; ++round) {
        const puzzle p = make.make(4, 5, 60, round % 4 == 0);
        const bool truth = solvable(p);
        const verdicts v = run_all(p);
        EXPECT_EQ(v.augment, truth) << p.text();
        if (truth) {
            EXPECT_TRUE(v.layered && v.picture) << p.text();
        }
        expect_layered_as_plain(p);
        solvableCount += truth;
        screenWrong += v.tally && !truth;
    }
    // The instances cover both answers, and NO answers the screen cannot see.
    EXPECT_GE(solvableCount, 30);
    EXPECT_GE(screenWrong, 3);
}

TEST(TileCross, LargeInstancesAgree) {
    maker make{std::mt19937(7)};
    for (int round = 0; round < 30; ++round) {
        const bool dense = round % 3 == 0;
        const puzzle p = dense ? make.make(40, 40, 90, false) : make.make(25, 25, 40 + round, round % 5 == 1);
        run_all(p);
    }
}

// Every tile's number is min(4, 2p) on a board of alternating letters.
puzzle checkerboard(int size) {
    puzzle p;
    p.n = p.m = size;
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            const int links = (i > 0) + (i < size - 1) + (j > 0) + (j < size - 1);
            p.cell.push_back(std::string{static_cast<char>('0' + std::min(4, 2 * links)), (i + j) % 2 ? 'b' : 'a'});
        }
    return p;
}

// A search that is not cut short when it fails again grows exponentially on
// these boards; the layered solver must still find the very same matching.
TEST(TileCross, CheckerboardsAsWordForWordSearch) {
    for (int size = 1; size <= 7; ++size) expect_layered_as_plain(checkerboard(size));
}

TEST(TileCross, FullCheckerboardIsSolved) {
    const verdicts v = run_all(checkerboard(40));
    EXPECT_TRUE(v.layered && v.picture && v.augment && v.tally);
}

}  // namespace
