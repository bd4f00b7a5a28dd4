// pieces-marks: the counts of block codes.
#include "fuzz/state/clear_state.hpp"
// The program, its main renamed.
#include PROGRAM_SOURCE  // NOLINT(bugprone-suspicious-include): the program itself, built here

#include <algorithm>

void fuzz::clear_state(std::string_view /*input*/) { std::fill(std::begin(cmat), std::end(cmat), 0); }
