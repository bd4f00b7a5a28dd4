#pragma once
// The counting tables of a family: each set's count as read, which elements
// each set holds, and how many elements each pair of sets shares.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "family/family_input.hpp"

namespace family {

// rows by width integers, all 0 at the start.
class IntTable {
public:
    IntTable() = default;
    IntTable(std::size_t rows, std::size_t width, std::string_view name);

    int& operator()(std::size_t row, std::size_t column) { return cells_[row * width_ + column]; }
    int operator()(std::size_t row, std::size_t column) const { return cells_[row * width_ + column]; }

private:
    struct Release {
        void operator()(int* cells) const { std::free(cells); }
    };
    std::size_t width_ = 0;
    std::unique_ptr<int[], Release> cells_;
};

struct CountingTables {
    int n = 0;
    int m = 0;
    std::vector<int> counts;  // k of each set as read, never recomputed from its members
    IntTable membership;      // n rows of m: entry (i, x - 1) is 1 when x is a member of set i
    IntTable intersection;    // n rows of n: entry (i, j) is the number of elements sets i and j share
};

// Reads the sets of a family of the given size and counts the intersections.
// m must not be negative and every member must lie in 1 to m.
CountingTables read_counting_tables(FamilySize size);

}  // namespace family
