// A program that keeps nothing from one run to the next: its tables are
// local to main, or the tools' constant kits.
#include "fuzz/state/clear_state.hpp"
// The program, its main renamed.
#include PROGRAM_SOURCE  // NOLINT(bugprone-suspicious-include): the program itself, built here

void fuzz::clear_state(std::string_view /*input*/) {}
