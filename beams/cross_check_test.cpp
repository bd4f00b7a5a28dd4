// The four solvers on generated grids of every shape: they print the same
// answer, and on grids of up to 9 dots the answer of an enumeration of every
// pattern.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "beams/kit/kit.hpp"
#include "kit/validation.hpp"
#include "testing/run_program.hpp"

namespace {

using beam_grid::kit::Role;

constexpr long long modulus = 998244353;

// A test read back from its text; the values as given, rows by columns.
struct Grid {
    int rows = 0, columns = 0;
    std::vector<std::vector<long long>> value;
    long long a = 0, b = 0;
};

Grid grid_of(const std::string& input) {
    std::istringstream in(input);
    Grid grid;
    in >> grid.rows >> grid.columns;
    grid.value.assign(grid.rows, std::vector<long long>(grid.columns));
    for (auto& row : grid.value)
        for (long long& v : row) in >> v;
    in >> grid.a >> grid.b;
    return grid;
}

// The product of a pattern's values: modulo the modulus, and exactly while it
// stays below the modulus in size.
struct Product {
    long long modular = 1;  // 0 to modulus - 1
    long long exact = 1;    // only while small
    bool small = true;

    Product times(long long v) const {
        Product p{modular * (((v % modulus) + modulus) % modulus) % modulus, exact, small};
        if (small) {
            p.exact = exact * v;
            p.small = std::llabs(p.exact) < modulus;
        }
        return p;
    }
};

// The patterns' products added up: modulo the modulus always, and exactly
// while their sizes add up to less than the modulus, for then no remainder
// taken by the solvers changes anything.
struct Tally {
    long long modular = 0;
    long long exact = 0;
    long long size = 0;  // the sum of the products' sizes, the modulus once it gets there

    void add(const Product& p) {
        modular = (modular + p.modular) % modulus;
        exact += p.small ? p.exact : 0;
        size = p.small ? std::min(modulus, size + std::llabs(p.exact)) : modulus;
    }
};

// Every pattern, by trying every unused dot as the next one.
class Enumeration {
public:
    explicit Enumeration(const Grid& grid) : grid_(grid), used_(grid.rows, std::vector<bool>(grid.columns)) {}

    Tally all_patterns() {
        for (int r = 0; r < grid_.rows; ++r)
            for (int c = 0; c < grid_.columns; ++c) visit(r, c, 0, Product{});
        return tally_;
    }

private:
    // A move may go from u to v when the line between them passes only over
    // used dots and its direction is not that of a 3 by 4 rectangle's
    // diagonal; the rule is the same for a grid and its transpose.
    bool may_move(int ur, int uc, int vr, int vc) const {
        const int dr = vr - ur, dc = vc - uc;
        const int g = std::gcd(dr, dc);
        if ((std::abs(dr / g) == 3 && std::abs(dc / g) == 4) || (std::abs(dr / g) == 4 && std::abs(dc / g) == 3))
            return false;
        for (int h = 1; h < g; ++h)
            if (!used_[ur + h * dr / g][uc + h * dc / g]) return false;
        return true;
    }

    // Adds the dot (r, c) to a pattern of k dots with product w, counts the
    // new pattern and all its continuations.
    void visit(int r, int c, int k, Product w) {
        used_[r][c] = true;
        w = w.times(grid_.value[r][c]);
        ++k;
        if (k == grid_.b || k >= grid_.a) tally_.add(w);
        if (k != grid_.b)
            for (int vr = 0; vr < grid_.rows; ++vr)
                for (int vc = 0; vc < grid_.columns; ++vc)
                    if (!used_[vr][vc] && may_move(r, c, vr, vc)) visit(vr, vc, k, w);
        used_[r][c] = false;
    }

    const Grid& grid_;
    std::vector<std::vector<bool>> used_;
    Tally tally_;
};

void expect_enumerated(const std::string& input, const std::string& out) {
    const Tally tally = Enumeration(grid_of(input)).all_patterns();
    const long long answer = std::stoll(out);
    EXPECT_EQ((answer % modulus + modulus) % modulus, tally.modular);
    if (tally.size < modulus) {
        EXPECT_EQ(answer, tally.exact);
    }
}

struct Shape {
    int rows, columns;
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.rows << "x" << shape.columns; }

class BeamGrids : public ::testing::TestWithParam<Shape> {};

// Grids small enough to enumerate get a few draws, so that the enumeration
// meets every kind of value; on larger ones beams-loop takes seconds
// whatever the bounds, and one draw serves.
int draws(int dots) { return dots <= 9 ? 3 : 1; }

TEST_P(BeamGrids, AllFourAgree) {
    const auto [rows, columns] = GetParam();
    for (int draw = 1; draw <= draws(rows * columns); ++draw) {
        suite::Random random(suite::run_seed(1000u * rows + columns, draw));
        const std::string input = beam_grid::kit::generate_shaped(random, rows, columns).input;
        SCOPED_TRACE(testing_suite::escaped(input));
        const std::string& reference = beam_grid::kit::roster().name_of(Role::walking);
        const auto expected = testing_suite::run_program(reference, input);
        EXPECT_EQ(expected.err, "");
        EXPECT_EQ(expected.status, 0);
        for (const suite::Program<beam_grid::kit::Role>& solver : beam_grid::kit::roster().programs()) {
            if (solver.name == reference) continue;
            const auto run = testing_suite::run_program(solver.name, input);
            EXPECT_EQ(run.out, expected.out) << solver.name;
            EXPECT_EQ(run.err, "") << solver.name;
            EXPECT_EQ(run.status, 0) << solver.name;
        }
        if (rows * columns <= 9) expect_enumerated(input, expected.out);
    }
}

// What the generator gives: grids within each size class's dot count, short
// stops on the largest grids, and over many tests every case that the cross
// check above and suite-stress rely on.
TEST(BeamGenerator, SizeClassesBoundTheGridsAndMixTheCases) {
    std::map<std::string, int> seen;
    for (const auto& [size, most_dots] :
         {std::pair{suite::Size::small, 9}, {suite::Size::medium, 14}, {suite::Size::large, 20}})
        for (int run = 1; run <= 200; ++run) {
            suite::Random random(suite::run_seed(7, run));
            const suite::Test test = beam_grid::kit::generate(random, size);
            const Grid grid = grid_of(test.input);
            const int dots = grid.rows * grid.columns;
            SCOPED_TRACE(testing_suite::escaped(test.input));
            EXPECT_LE(dots, most_dots);
            EXPECT_TRUE(test.excluded.empty());
            if (dots >= 17) {
                EXPECT_GE(grid.b, 1);
                EXPECT_LE(grid.b, 6);
            }
            seen["20 dots"] += dots == 20;
            seen["5 columns"] += grid.columns == 5;
            seen["no dots"] += dots == 0;
            seen["no stop"] += grid.b <= 0 || grid.b > dots;
            seen["a stop within the grid"] += grid.b >= 1 && grid.b <= dots;
            seen["a stop below the lower bound"] += grid.b >= 1 && grid.b < grid.a;
            seen["a lower bound beyond the dots"] += grid.a > dots;
            seen["a bound at a 32-bit end"] += std::abs(grid.a) >= INT32_MAX || std::abs(grid.b) >= INT32_MAX;
            seen["other whitespace"] += test.input != suite::canonical(beam_grid::kit::record(), test.input);
            for (const auto& row : grid.value)
                for (const long long v : row) {
                    seen["a negative value"] += v < 0;
                    seen["a value beyond the modulus"] += std::llabs(v) > modulus;
                    seen["a value at a 32-bit end"] += v == INT32_MIN || v == INT32_MAX;
                }
        }
    for (const std::string case_name :
         {"20 dots", "5 columns", "no dots", "no stop", "a stop within the grid", "a stop below the lower bound",
          "a lower bound beyond the dots", "a bound at a 32-bit end", "other whitespace", "a negative value",
          "a value beyond the modulus", "a value at a 32-bit end"})
        EXPECT_GT(seen[case_name], 0) << case_name;
}

std::vector<Shape> every_shape() {
    std::vector<Shape> shapes{{0, 3}, {2, 0}, {0, 5}};
    for (int rows = 1; rows <= 5; ++rows)
        for (int columns = 1; columns <= 4; ++columns) shapes.push_back({rows, columns});
    for (int rows = 1; rows <= 4; ++rows) shapes.push_back({rows, 5});
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(beams, BeamGrids, ::testing::ValuesIn(every_shape()), [](const auto& info) {
    return std::to_string(info.param.rows) + "x" + std::to_string(info.param.columns);
});

}  // namespace
