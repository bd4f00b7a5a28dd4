// The four solvers on generated grids of every shape: they print the same
// answer, and on small grids the answer of an enumeration of every pattern.
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "beams/programs.hpp"
#include "testing/run_program.hpp"

namespace {

struct Grid {
    int rows, columns;
    std::vector<std::vector<long long>> value;  // as given, rows by columns
    long long a, b;
};

std::string input_of(const Grid& grid) {
    std::string text = std::to_string(grid.rows) + " " + std::to_string(grid.columns) + "\n";
    for (const auto& row : grid.value) {
        for (const long long v : row) text += std::to_string(v) + " ";
        text += "\n";
    }
    return text + std::to_string(grid.a) + " " + std::to_string(grid.b) + "\n";
}

// A move may go from u to v when the line between them passes only over used
// dots and its direction is not that of a 3 by 4 rectangle's diagonal; the
// rule is the same for a grid and its transpose.
bool may_move(int ur, int uc, int vr, int vc, const std::vector<std::vector<bool>>& used) {
    const int dr = vr - ur, dc = vc - uc;
    const int g = std::gcd(dr, dc);
    if ((std::abs(dr / g) == 3 && std::abs(dc / g) == 4) || (std::abs(dr / g) == 4 && std::abs(dc / g) == 3))
        return false;
    for (int h = 1; h < g; ++h)
        if (!used[ur + h * dr / g][uc + h * dc / g]) return false;
    return true;
}

// Sum of the products of the patterns that continue the one ending at (r, c)
// with k dots and product w, that pattern included.
long long patterns_from(const Grid& grid, int r, int c, int k, long long w, std::vector<std::vector<bool>>& used) {
    if (k == grid.b) return w;
    long long sum = k >= grid.a ? w : 0;
    for (int vr = 0; vr < grid.rows; ++vr)
        for (int vc = 0; vc < grid.columns; ++vc)
            if (!used[vr][vc] && may_move(r, c, vr, vc, used)) {
                used[vr][vc] = true;
                sum += patterns_from(grid, vr, vc, k + 1, w * grid.value[vr][vc], used);
                used[vr][vc] = false;
            }
    return sum;
}

// Exact while no partial sum reaches the modulus.
long long all_patterns(const Grid& grid) {
    long long sum = 0;
    std::vector<std::vector<bool>> used(grid.rows, std::vector<bool>(grid.columns));
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            used[r][c] = true;
            sum += patterns_from(grid, r, c, 1, grid.value[r][c], used);
            used[r][c] = false;
        }
    return sum;
}

class Draw {
public:
    explicit Draw(unsigned seed) : engine_(seed) {}
    long long in(long long lo, long long hi) {
        return lo + static_cast<long long>(engine_() % static_cast<uint64_t>(hi - lo + 1));
    }
    // Values that stress the arithmetic: around 0, around plus or minus the
    // modulus, and the ends of the 32-bit range.
    long long large_value() {
        constexpr long long P = 998244353;
        const long long centre[] = {0, P, -P, P / 2, 2147483647 - 5, -2147483648LL + 5};
        return centre[in(0, 5)] + in(-5, 5);
    }

private:
    std::mt19937_64 engine_;
};

// The lower bound and the stopping length range over negative, 0, 1, the dot
// count and beyond; on the largest grids the stop stays short, so that the
// recursive solvers stay quick.
Grid draw_grid(Draw& draw, int rows, int columns) {
    const int dots = rows * columns;
    const bool small = dots <= 8;
    Grid grid{rows, columns, {}, 0, 0};
    for (int r = 0; r < rows; ++r) {
        grid.value.emplace_back();
        for (int c = 0; c < columns; ++c) grid.value.back().push_back(small ? draw.in(-2, 2) : draw.large_value());
    }
    grid.a = draw.in(-2, dots + 1);
    grid.b = dots >= 17 ? draw.in(1, 6) : draw.in(-2, dots + 2);
    return grid;
}

struct Shape {
    int rows, columns;
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.rows << "x" << shape.columns; }

class BeamGrids : public ::testing::TestWithParam<Shape> {};

TEST_P(BeamGrids, AllFourAgree) {
    const auto [rows, columns] = GetParam();
    Draw draw(1000u * rows + columns);
    const Grid grid = draw_grid(draw, rows, columns);
    const std::string input = input_of(grid);
    SCOPED_TRACE(input);
    std::string first;
    for (const std::string& program : beam_programs) {
        const auto run = testing_suite::run_program(program, input);
        if (program == beam_programs[0]) first = run.out;
        EXPECT_EQ(run.out, first) << program;
        EXPECT_EQ(run.err, "") << program;
        EXPECT_EQ(run.status, 0) << program;
    }
    if (rows * columns <= 8) {
        EXPECT_EQ(first, std::to_string(all_patterns(grid)) + "\n");
    }
}

std::vector<Shape> every_shape() {
    std::vector<Shape> shapes{{0, 3}, {2, 0}};
    for (int rows = 1; rows <= 5; ++rows)
        for (int columns = 1; columns <= 4; ++columns) shapes.push_back({rows, columns});
    for (int rows = 1; rows <= 4; ++rows) shapes.push_back({rows, 5});
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(beams, BeamGrids, ::testing::ValuesIn(every_shape()), [](const auto& info) {
    return std::to_string(info.param.rows) + "x" + std::to_string(info.param.columns);
});

}  // namespace
