// The beam grid validator: the sizes, the grid row by row, then the two bounds.
#include <cstdint>

#include "beams/kit/kit.hpp"

namespace beam_grid::kit {

namespace {

// Up to 5 rows of up to 4 values, or up to 4 rows of 5, which the solvers
// store turned as 5 rows of 4.
bool fits(std::int64_t rows, std::int64_t columns) {
    return (rows <= 5 && columns <= 4) || (columns == 5 && rows <= 4);
}

std::string value_name(std::int64_t row, std::int64_t column) {
    return "the value in row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

}  // namespace

void read_test(suite::Reader& in) {
    const std::int64_t rows = in.integer_in("the row count", 0, INT32_MAX);
    in.space();
    const std::int64_t columns = in.integer_in("the column count", 0, INT32_MAX);
    if (!fits(rows, columns))
        in.fail("a grid of " + std::to_string(rows) + " rows and " + std::to_string(columns) +
                " columns fits neither 5 rows and 4 columns nor 4 rows and 5 columns");
    in.line_end();
    for (std::int64_t i = 0; i < rows; ++i) {
        for (std::int64_t j = 0; j < columns; ++j) {
            if (j > 0) in.space();
            in.integer(value_name(i, j));
        }
        in.line_end();
    }
    in.integer("the lower length bound");
    in.space();
    in.integer("the stopping length");
    in.line_end();
}

}  // namespace beam_grid::kit
