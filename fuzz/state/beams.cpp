// The beam grid solvers: the sizes and values read, the memo entries of the
// grid's dots, and the prepared rays of either form.
#include "fuzz/state/clear_state.hpp"
// The program, its main renamed.
#include PROGRAM_SOURCE  // NOLINT(bugprone-suspicious-include): the program itself, built here

#include <algorithm>

#include "beams/guards.hpp"
#include "beams/matrix.hpp"

void fuzz::clear_state(std::string_view /*input*/) {
    // A run stores memo entries only for the dots of a grid that fits, and only
    // at sets of those dots; a run refused for its sizes stores none.
    const int rows = std::clamp(n, 0, 5);
    const int columns = std::clamp(m, 0, 4);
    int dots = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) dots |= 1 << (r * 4 + c);
    for (int cell = 0; cell < 20; ++cell) {
        if (!(dots >> cell & 1)) continue;
        for (int set = dots;; set = (set - 1) & dots) {
            mem[cell][set] = -1;
            if (set == 0) break;
        }
    }
    n = m = a = b = 0;
    for (auto& row : mul) std::fill(std::begin(row), std::end(row), 0);
    guards::clear_checks();
    matrix::clear_checks();
}
