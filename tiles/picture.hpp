#pragma once
// Reading the bridges back from the matching, the verdict, and the picture of
// the bridges drawn on the error stream.

#include <array>
#include <ostream>
#include <vector>

#include "tiles/instance.hpp"

namespace tiles {

// bridgeCount[k][d]: the bridges (0, 1 or 2) of cell k of the instance in
// direction d; zero for cells the check skips.
using BridgeCounts = std::vector<std::array<int, 4>>;

// Counts every tile's bridges from matchL and matchR into bridgeCount and
// returns whether each tile has exactly its number. Tiles written with the
// number 0 are skipped, so they constrain nothing.
bool check_tiles(const Instance& inst, const std::vector<std::uint8_t>& dirMask, BridgeCounts& bridgeCount);

// Three text lines per grid row, three characters per cell: a single bridge
// is drawn as '-' or '|' on both its tiles, a double bridge as '#'.
void draw_picture(std::ostream& out, const Instance& inst, const BridgeCounts& bridgeCount);

// The whole run of a solver that checks every tile and draws the bridges:
// reads the instance, builds the bridge graph, calls match to fill matchL and
// matchR, then prints the verdict and the picture. Returns the exit status.
int check_and_draw(void (*match)());

}  // namespace tiles
