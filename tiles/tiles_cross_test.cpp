// Cross-checks of the four tile solvers on generated instances: against each
// other by the agreement rule, against an exhaustive search over the bridges
// of every link, and the layered solver's picture against a word-for-word
// layered search run here.
#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.hpp"
#include "tiles/bridges.hpp"
#include "tiles/instance.hpp"
#include "tiles/kit/kit.hpp"
#include "tiles/kit/puzzle.hpp"
#include "tiles/picture.hpp"

namespace {

using tiles::kit::Pair;
using tiles::kit::Puzzle;
using tiles::kit::Role;

// ---- The exhaustive search ----

// Whether 0, 1 or 2 bridges per link can give every tile exactly its number.
// The links are decided in the row-major order of their second tile, so that
// each tile's links are all decided soon after its first one; a branch ends
// as soon as a tile needs more bridges than its undecided links can carry.
bool solvable(const Puzzle& p) {
    std::vector<Pair> links = p.links();
    std::stable_sort(links.begin(), links.end(), [](const Pair& x, const Pair& y) {
        return std::pair{x.second.i, x.second.j} < std::pair{y.second.i, y.second.j};
    });
    std::vector<std::vector<int>> need(p.n, std::vector<int>(p.m, 0)), open(p.n, std::vector<int>(p.m, 0));
    for (int i = 0; i < p.n; ++i)
        for (int j = 0; j < p.m; ++j) need[i][j] = p.cells[i][j].number;
    for (const Pair& l : links) {
        ++open[l.first.i][l.first.j];
        ++open[l.second.i][l.second.j];
    }
    for (int i = 0; i < p.n; ++i)
        for (int j = 0; j < p.m; ++j)
            if (need[i][j] > 2 * open[i][j]) return false;
    auto search = [&](auto&& self, std::size_t next) -> bool {
        // Each tile's last link left it needing nothing, or the branch ended there.
        if (next == links.size()) return true;
        int& a = need[links[next].first.i][links[next].first.j];
        int& b = need[links[next].second.i][links[next].second.j];
        int& open_a = open[links[next].first.i][links[next].first.j];
        int& open_b = open[links[next].second.i][links[next].second.j];
        --open_a;
        --open_b;
        bool found = false;
        for (int bridges = 0; !found && bridges <= 2 && bridges <= a && bridges <= b; ++bridges) {
            a -= bridges;
            b -= bridges;
            found = a <= 2 * open_a && b <= 2 * open_b && self(self, next + 1);
            a += bridges;
            b += bridges;
        }
        ++open_a;
        ++open_b;
        return found;
    };
    return search(search, 0);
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

// The instance a generated test stands for: its writer's output when it names one.
std::string input_of(const suite::Test& test) {
    if (!test.writer) return test.input;
    const testing_suite::Run run = testing_suite::run_program(test.writer->program, "", test.writer->args);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

const std::vector<Role> solver_roles = {Role::layered, Role::picture, Role::augment, Role::screen};

// The four solvers' runs on one instance.
struct Runs {
    std::vector<suite::Outcome> outcomes;

    const suite::Outcome& of(Role role) const {
        return *suite::outcome_of(outcomes, tiles::kit::roster().name_of(role));
    }
    bool yes(Role role) const { return of(role).out == "YES\n"; }
};

// Runs all four solvers; each must end normally, and their outcomes must
// satisfy the agreement rule (verdict relations and pictures).
Runs run_all(const std::string& text) {
    Runs runs;
    for (Role role : solver_roles) {
        const std::string& program = tiles::kit::roster().name_of(role);
        const testing_suite::Run run = testing_suite::run_program(program, text);
        EXPECT_EQ(run.status, 0) << program << "\n" << text;
        runs.outcomes.push_back({run, program});
    }
    EXPECT_EQ(tiles::kit::agree(text, runs.outcomes).value_or(""), "") << text;
    return runs;
}

// tiles-layered printed exactly what the word-for-word search gives.
void expect_as_plain(const std::string& text, const testing_suite::Run& layered) {
    const testing_suite::Run expected = plain_layered(text);
    EXPECT_EQ(layered.out, expected.out) << text;
    EXPECT_EQ(layered.err, expected.err) << text;
}

// The picture checker judges the drawing solvers' pictures as the search
// does: a solution exactly when one exists. A tile numbered 0 may be drawn
// into on YES (the augmenting solver's NO is the right answer then), and
// when the letter totals differ the solvers write their totals, no picture.
void expect_pictures_judged(const Puzzle& puzzle, const std::string& text, const Runs& runs, bool truth) {
    if (puzzle.n == 0 || puzzle.total(0) != puzzle.total(1) || (truth && puzzle.has_zero_tile())) return;
    for (Role role : {Role::layered, Role::picture}) {
        const suite::Check check = tiles::kit::check_solution_picture(text, runs.of(role).err);
        EXPECT_EQ(check.verdict, truth ? suite::CheckVerdict::ok : suite::CheckVerdict::wrong_answer)
            << runs.of(role).program << ": " << suite::check_line(check) << "\n"
            << text;
    }
}

TEST(TileCross, SmallInstancesAgainstExhaustiveSearch) {
    int solvable_count = 0, unsolvable_count = 0, screen_wrong = 0;
    for (int run = 1; run <= 200; ++run) {
        suite::Random random(suite::run_seed(20261215, run));
        // Every other test in the small class; the rest on grids with cells, where the answers vary most.
        const suite::Test test = run % 2 ? tiles::kit::generate(random, suite::Size::small)
                                         : tiles::kit::generate_grid(random, static_cast<int>(random.between(1, 5)),
                                                                     static_cast<int>(random.between(1, 5)));
        const std::string text = input_of(test);
        const auto puzzle = tiles::kit::parse_puzzle(text);
        ASSERT_TRUE(puzzle) << text;
        const bool truth = solvable(*puzzle);
        const Runs runs = run_all(text);
        EXPECT_EQ(runs.yes(Role::augment), truth) << text;
        if (truth) {
            EXPECT_TRUE(runs.yes(Role::layered) && runs.yes(Role::picture)) << text;
        }
        expect_as_plain(text, runs.of(Role::layered));
        expect_pictures_judged(*puzzle, text, runs, truth);
        solvable_count += truth;
        unsolvable_count += !truth;
        screen_wrong += runs.yes(Role::screen) && !truth;
    }
    // The instances cover both answers, and NO answers the screen cannot see.
    EXPECT_GE(solvable_count, 40);
    EXPECT_GE(unsolvable_count, 25);
    EXPECT_GE(screen_wrong, 5);
}

TEST(TileCross, LargerInstancesAgree) {
    for (int run = 1; run <= 40; ++run) {
        suite::Random random(suite::run_seed(7, run));
        const suite::Size size = run % 4 == 0 ? suite::Size::large : suite::Size::medium;
        run_all(input_of(tiles::kit::generate(random, size)));
    }
}

// Every tile's number is min(4, 2p) on a board of alternating letters.
std::string checkerboard(int size) {
    Puzzle p = tiles::kit::empty_puzzle(size, size);
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            const int links = (i > 0) + (i < size - 1) + (j > 0) + (j < size - 1);
            p.cells[i][j] = {std::min(4, 2 * links), (i + j) % 2};
        }
    return tiles::kit::text_of(p);
}

// A search that is not cut short when it fails again grows exponentially on
// these boards; the layered solver must still find the very same matching.
TEST(TileCross, CheckerboardsAsWordForWordSearch) {
    for (int size = 1; size <= 7; ++size) {
        const std::string text = checkerboard(size);
        expect_as_plain(text, testing_suite::run_program(tiles::kit::roster().name_of(Role::layered), text));
    }
}

TEST(TileCross, FullCheckerboardIsSolved) {
    const Runs runs = run_all(checkerboard(40));
    for (Role role : solver_roles) EXPECT_TRUE(runs.yes(role)) << tiles::kit::roster().name_of(role);
}

}  // namespace
