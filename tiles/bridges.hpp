#pragma once
// The bridge graph, whose perfect matchings are the valid bridge assignments.
//
// A tile with p links owns two slot vertices per linked direction, one per
// possible bridge on that link; a bridge is a matched edge between a slot of an
// 'a' tile and a facing slot of the linked 'b' tile. A tile with number d owns
// 2p - d spare vertices joined to all its slots, which absorb the slots left
// without a bridge. The slots of an 'a' tile are left vertices, those of a 'b'
// tile right vertices; spares lie on the other side from their tile's slots.

#include <cstdint>
#include <vector>

#include "tiles/instance.hpp"

// Sizes of the fixed tables: every grid up to MAXN rows and MAXM columns fits.
inline constexpr int MAXN = 40;
inline constexpr int MAXM = 40;
// Left vertex ids; the right set has as many. Cell (i, j) owns the ids
// 8(i * MAXN + j) to 8(i * MAXN + j) + 7 on both sides.
inline constexpr int L = MAXN * 8 * MAXM;

// graph[u]: the right vertices joined to left vertex u, in the order added.
extern std::vector<std::vector<int>> graph;
// The partner of each left and each right vertex, -1 when unmatched.
extern std::vector<int> matchL;
extern std::vector<int> matchR;

namespace tiles {

// Cell (i, j)'s first vertex id, and its first slot in direction d.
inline int cell_base(int i, int j) { return 8 * (i * MAXN + j); }
inline int slot_base(int i, int j, int d) { return cell_base(i, j) + 2 * d; }

// Adds the four edges of every link (row links first, then column links) and
// returns the dirMask of every cell read.
std::vector<std::uint8_t> add_link_edges(const Instance& inst);

// Adds every tile's spares and their edges. Returns false when some tile's
// number exceeds 2p: such a tile gets no spares.
bool add_spares(const Instance& inst, const std::vector<std::uint8_t>& dirMask);

// The tables as static initialisation leaves them: no edges, nothing matched.
// A program builds one graph per run; a test that builds several starts each
// from here.
void reset_bridge_graph();

}  // namespace tiles
