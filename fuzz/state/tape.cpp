// tape-fast and tape-synced: the per-command tables, of which a run fills no
// more entries than its input has characters.
#include "fuzz/state/clear_state.hpp"
// The program, its main renamed.
#include PROGRAM_SOURCE  // NOLINT(bugprone-suspicious-include): the program itself, built here

#include <algorithm>

void fuzz::clear_state(std::string_view input) {
    const std::size_t used = std::min<std::size_t>(input.size(), N);
    std::fill(commands, commands + used, '\0');
    std::fill(suffix, suffix + used, std::string());
    std::fill(tally, tally + used, 0);
}
