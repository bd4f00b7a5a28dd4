// The slot order and the rays that the two preparing solvers work out once.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "beams/guards.hpp"
#include "beams/matrix.hpp"
#include "beams/slots.hpp"

namespace {

TEST(beams_slots, FortyDifferentStepsWithUnitStepsInPlace) {
    std::map<int, std::pair<int, int>> step;
    std::set<std::pair<int, int>> different;
    beam_grid::for_each_slot([&](int slot, int di, int dj) {
        step[slot] = {di, dj};
        different.insert({di, dj});
    });
    EXPECT_EQ(step.size(), 40u);
    EXPECT_EQ(different.size(), 40u);
    EXPECT_EQ(step[1], std::make_pair(1, 0));
    EXPECT_EQ(step[12], std::make_pair(0, -1));
    EXPECT_EQ(step[25], std::make_pair(-1, 0));
    EXPECT_EQ(step[36], std::make_pair(0, 1));
    EXPECT_FALSE(step.contains(3));  // (1, 1) has a single orientation
    EXPECT_FALSE(different.contains({4, 3}));
    EXPECT_FALSE(different.contains({3, 4}));
}

// Each test starts from the start-up contents and sets its grid's size.
class BeamsRays : public ::testing::Test {
protected:
    void prepare(int rows, int columns) {
        guards::clear_checks();
        matrix::clear_checks();
        n = rows;
        m = columns;
        guards::generate_checks();
        matrix::generate_checks();
    }
};

constexpr int right = 36;  // the slot of step (0, 1)

TEST_F(BeamsRays, RowOfThreeFromItsLeftDot) {
    prepare(1, 3);
    EXPECT_EQ(guards::g[0][right], (std::vector<int>{1, 2}));
    EXPECT_EQ(matrix::gmask[0][right], 6);
    EXPECT_EQ(matrix::g[0][right], (std::map<int, int>{{0, 1}, {2, 2}, {4, 1}, {6, -1}}));
    // From the right dot the ray leaves the grid at once.
    EXPECT_TRUE(guards::g[2][right].empty());
    EXPECT_EQ(matrix::g[2][right], (std::map<int, int>{{0, -1}}));
    // The dot past the row's end is not in the grid.
    EXPECT_TRUE(guards::g[3][right].empty());
    EXPECT_TRUE(matrix::g[3][right].empty());
}

TEST_F(BeamsRays, SingleDotHasOnlyEmptyRays) {
    prepare(1, 1);
    for (int slot = 0; slot < 48; ++slot) {
        EXPECT_TRUE(guards::g[0][slot].empty()) << slot;
        EXPECT_EQ(matrix::gmask[0][slot], 0) << slot;
    }
    beam_grid::for_each_slot([](int slot, int, int) {
        EXPECT_EQ(matrix::g[0][slot], (std::map<int, int>{{0, -1}})) << slot;
    });
    // Skipped slots keep an empty table.
    EXPECT_TRUE(matrix::g[0][0].empty());
    EXPECT_TRUE(matrix::g[0][3].empty());
}

}  // namespace
