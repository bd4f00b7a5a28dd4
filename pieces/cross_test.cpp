// Both solvers against a direct count written here, on the kit's generated
// tests; and the mix of those tests, which the count relies on to reach
// repeats, quarter turns and shifted copies of earlier pieces, the empty
// piece, pieces with a 4, and any whitespace between cells.
#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pieces/kit/kit.hpp"
#include "pieces/kit/shapes.hpp"
#include "testing/run_program.hpp"

namespace {

using suite::Size;

using pieces::kit::empty_piece;
using pieces::kit::Piece;
using pieces::kit::to_corner;
using pieces::kit::turned;

struct Board {
    int n = 0, m = 0;
    std::vector<std::string> rows;
};

// A test as the solvers read it: sizes and counts as integers, each cell the
// next non-whitespace character.
struct Task {
    Board board;
    std::vector<Piece> pieces;
};

// Extraction into a char skips whitespace and takes one character, so "120" and "1 2 0" give the
// same three cells.
Task parsed(const std::string& input) {
    std::istringstream in(input);
    Task task;
    Board& b = task.board;
    in >> b.n >> b.m;
    // The rows get their full size before reading, because the loops below visit existing cells;
    // with n or m at 0 they read nothing and q comes next.
    b.rows.assign(b.n, std::string(b.m, '0'));
    for (auto& row : b.rows)
        for (char& cell : row) in >> cell;
    int q = 0;
    in >> q;
    task.pieces.assign(q, empty_piece());
    for (Piece& p : task.pieces)
        for (char& cell : p) in >> cell;
    // A failed extraction leaves the stream failed, so one check at the end covers every read
    // above. It is an EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(in) << "the test ends early:\n" << input;
    return task;
}

// Tells whether every occupied cell of the shape, its frame's top left cell put at row i and
// column j, covers a board cell of the same digit.
bool fits(const Board& b, const Piece& shape, int i, int j) {
    for (int k = 0; k < 9; ++k) {
        // An empty cell asks nothing of the board and may even hang off it, so the empty piece
        // fits at any offset.
        if (shape[k] == '0') continue;
        // k counts the frame row by row: k = 5 is row 1, column 2.
        const int x = i + k / 3, y = j + k % 3;
        // The bounds come first, since x and y can be negative or past the end and must not index
        // the rows then.
        if (x < 0 || x >= b.n || y < 0 || y >= b.m || b.rows[x][y] != shape[k]) return false;
    }
    return true;
}

// Counts pairs of a distinct orientation and an offset. Moving each turn to the corner before it
// enters the set makes turns that differ only by a shift one shape: a single occupied cell gives
// one shape, not four.
int64_t direct_count(const Board& b, const Piece& p) {
    std::set<Piece> shapes;
    Piece t = p;
    for (int k = 0; k < 4; ++k, t = turned(t)) shapes.insert(to_corner(t));
    int64_t count = 0;
    for (const Piece& s : shapes)
        for (int i = -2; i < b.n; ++i)
            for (int j = -2; j < b.m; ++j) count += fits(b, s, i, j);
    return count;
}

std::vector<suite::Test> tests_of(Size size, std::uint64_t seed, int count) {
    std::vector<suite::Test> tests;
    for (int run = 1; run <= count; ++run) {
        // Each test has a Random of its own, seeded by its run number, so its draws do not depend
        // on how many the tests before it took.
        suite::Random random(suite::run_seed(seed, run));
        tests.push_back(pieces::kit::generate(random, size));
    }
    return tests;
}

void expect_solvers_agree_with_direct_count(const suite::Test& test) {
    const Task task = parsed(test.input);
    std::string answers;
    // One line per piece in input order, as the output is compared as exact text.
    for (const Piece& p : task.pieces) answers += std::to_string(direct_count(task.board, p)) + "\n";
    for (const auto& solver : pieces::kit::roster().programs()) {
        const auto run = testing_suite::run_program(solver.name, test.input);
        EXPECT_EQ(run.status, 0) << solver.name;
        EXPECT_EQ(run.err, "") << solver.name;
        // A mismatch leaves this function, skipping the remaining solvers for this test, but the
        // caller's loop goes on to the next test.
        ASSERT_EQ(run.out, answers) << solver.name << " on\n" << test.input;
    }
}

// The small tests of the cross-check, whose mix is checked below.
std::vector<suite::Test> small_tests() { return tests_of(Size::small, 20261215, 150); }

TEST(PiecesCross, SmallTestsAgreeWithADirectCount) {
    for (const auto& test : small_tests()) expect_solvers_agree_with_direct_count(test);
}

TEST(PiecesCross, MediumTestsAgreeWithADirectCount) {
    for (const auto& test : tests_of(Size::medium, 4242, 30)) expect_solvers_agree_with_direct_count(test);
}

// A large test can have 300 pieces of 4 shapes at 202 * 202 offsets, about 49 million calls of
// fits, so the number of tests here governs the running time.
TEST(PiecesCross, LargeTestsAgreeWithADirectCount) {
    for (const auto& test : tests_of(Size::large, 4242, 2)) expect_solvers_agree_with_direct_count(test);
}

// How often the small tests hold each thing the solvers must get right.
struct Mix {
    // These two and `tight` count tests; the other numbers count pieces, and one piece may add to
    // several of them.
    int no_rows = 0, no_columns = 0;
    int repeated = 0, quarter_turned = 0, away_from_corner = 0, back_in_corner = 0, empty = 0, with_a_4 = 0;
    int fitting = 0, fitting_nowhere = 0;
    int tight = 0;  // cells with nothing between them
    std::set<char> whitespace;
};

// Tries one to three quarter turns of the earlier piece, each as it lands and moved to the corner.
// A turn that changes nothing is passed over, so a second empty piece is a repeat and not a turn.
bool is_turn_of(const Piece& p, const Piece& earlier) {
    Piece t = earlier;
    for (int k = 1; k < 4; ++k)
        if (t = turned(t); t != earlier && (t == p || to_corner(t) == p)) return true;
    return false;
}

void tally(Mix& mix, const std::string& input) {
    const Task task = parsed(input);
    mix.no_rows += task.board.n == 0;
    mix.no_columns += task.board.m == 0;
    for (std::size_t k = 0; k < task.pieces.size(); ++k) {
        const Piece& p = task.pieces[k];
        // The range from begin to before holds the pieces earlier in the same test. It is empty
        // for the first piece, where find returns `before` and nothing is counted.
        const auto begin = task.pieces.begin(), before = begin + static_cast<std::ptrdiff_t>(k);
        mix.repeated += std::find(begin, before, p) != before;
        mix.quarter_turned += std::any_of(begin, before, [&](const Piece& e) { return is_turn_of(p, e); });
        mix.away_from_corner += to_corner(p) != p;
        // Requiring e != p keeps plain repeats of a cornered piece out of this count.
        mix.back_in_corner += std::any_of(begin, before, [&](const Piece& e) { return e != p && to_corner(e) == p; });
        mix.empty += p == empty_piece();
        mix.with_a_4 += p.find('4') != Piece::npos;
        (direct_count(task.board, p) > 0 ? mix.fitting : mix.fitting_nowhere) += 1;
    }
    // Looks for just two common lines of three cells, so it can miss a tight test but counts none
    // twice.
    mix.tight += input.find("\n000\n") != std::string::npos || input.find("\n100\n") != std::string::npos;
    // Starts after the first line break, as the blank between n and m says nothing about the
    // spacing of cells.
    for (char c : input.substr(input.find('\n') + 1))
        if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f') mix.whitespace.insert(c);
}

TEST(PiecesGenerated, SmallTestsMixWhatTheSolversMustTellApart) {
    Mix mix;
    for (const auto& test : small_tests()) tally(mix, test.input);
    for (const auto& [what, count] : std::vector<std::pair<std::string, int>>{
             {"boards without rows", mix.no_rows},
             {"boards without columns", mix.no_columns},
             {"repeated pieces", mix.repeated},
             {"quarter turns of earlier pieces", mix.quarter_turned},
             {"pieces away from the corner", mix.away_from_corner},
             {"earlier pieces back in the corner", mix.back_in_corner},
             {"empty pieces", mix.empty},
             {"pieces with a 4", mix.with_a_4},
             {"pieces that fit", mix.fitting},
             {"pieces that fit nowhere", mix.fitting_nowhere},
             {"tests with cells back to back", mix.tight},
         })
        EXPECT_GE(count, 10) << what;
    // Line breaks are not gathered by tally, so they are not expected here.
    EXPECT_EQ(mix.whitespace, (std::set<char>{' ', '\t', '\r', '\v', '\f'}));
}

// Sizes and counts stay within each class, and reach near its top.
TEST(PiecesGenerated, SizeClassesBoundBoardsAndPieceCounts) {
    struct Bound {
        Size size;
        int side, pieces, count;
    };
    for (const auto [size, side, most, count] :
         {Bound{Size::small, 6, 6, 300}, Bound{Size::medium, 30, 60, 60}, Bound{Size::large, 200, 300, 10}}) {
        int largest_side = 0, largest_count = 0;
        for (const auto& test : tests_of(size, 7, count)) {
            const Task task = parsed(test.input);
            EXPECT_LE(task.board.n, side);
            EXPECT_LE(task.board.m, side);
            EXPECT_LE(static_cast<int>(task.pieces.size()), most);
            largest_side = std::max({largest_side, task.board.n, task.board.m});
            largest_count = std::max(largest_count, static_cast<int>(task.pieces.size()));
        }
        // Integer division rounds down: a side of 6 asks for at least 4, one of 30 for 22 and one
        // of 200 for 150.
        EXPECT_GE(largest_side, side * 3 / 4) << suite::size_name(size);
        EXPECT_GE(largest_count, most * 3 / 4) << suite::size_name(size);
    }
}

}  // namespace
