#pragma once
// Ways the generator breaks a solvable instance, most of them out of sight of
// a screen of necessary conditions.

#include "kit/random.hpp"
#include "tiles/kit/puzzle.hpp"

namespace tiles::kit {

// Leaves a fifth of the instances as they are; in the rest it renumbers a few
// cells from 0 to 9, shifts one tile's number (the letter totals then differ),
// shifts one tile of each letter alike, or starves a tile. The last two keep
// the totals equal and every number within twice its links.
void spoil(suite::Random& random, Puzzle& puzzle);

}  // namespace tiles::kit
