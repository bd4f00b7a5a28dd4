// relocate and rotate_90 on the grids that show their faults: minima from different cells, empty pieces, full turns.
#include "pieces/shape.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using pieces::Grid;

// A 3 by 3 grid written as its rows separated by slashes: "ABC/DEF/GHI".
Grid grid(const std::string& rows) {
    Grid g(3, std::vector<char>(3));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) g[r][c] = rows.at(4 * r + c);
    return g;
}

std::string rows(const Grid& g) {
    std::string text;
    for (const auto& row : g) text += std::string(row.begin(), row.end()) + "/";
    text.pop_back();
    return text;
}

std::string relocated(const std::string& piece) {
    Grid g = grid(piece);
    relocate(g);
    return rows(g);
}

TEST(PiecesRelocate, ShiftsToTheCorner) {
    EXPECT_EQ(relocated("000/011/010"), "110/100/000");
    EXPECT_EQ(relocated("000/000/002"), "200/000/000");
    EXPECT_EQ(relocated("000/034/000"), "340/000/000");
    EXPECT_EQ(relocated("004/004/004"), "400/400/400");
    // The row and the column minima come from different cells.
    EXPECT_EQ(relocated("000/001/020"), "010/200/000");
    EXPECT_EQ(relocated("000/002/110"), "002/110/000");
}

TEST(PiecesRelocate, LeavesCornerPiecesAndTheEmptyPieceAlone) {
    for (const char* piece : {"010/100/000", "001/000/100", "432/141/234", "000/000/000", "100/000/000"})
        EXPECT_EQ(relocated(piece), piece);
}

TEST(PiecesRotate90, TurnsTheFrameClockwise) {
    Grid g = grid("ABC/DEF/GHI");
    rotate_90(g);
    EXPECT_EQ(rows(g), "GDA/HEB/IFC");
    for (const char* after : {"IHG/FED/CBA", "CFI/BEH/ADG", "ABC/DEF/GHI"}) {
        rotate_90(g);
        EXPECT_EQ(rows(g), after);
    }
    Grid corner = grid("120/000/000");
    rotate_90(corner);
    EXPECT_EQ(rows(corner), "001/002/000");
}

}  // namespace
