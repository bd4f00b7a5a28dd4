// The bridge graph's tables and the passes that add its edges.
#include "tiles/bridges.hpp"

#include <algorithm>
#include <bit>
#include <utility>

// The largest vertex id, in cell (39, 39), is 8 * (39 * 40 + 39) + 7 = 12799, one below L.
std::vector<std::vector<int>> graph(L);
std::vector<int> matchL(L, -1);
std::vector<int> matchR(L, -1);

namespace tiles {

std::vector<std::uint8_t> add_link_edges(const Instance& inst) {
    for_each_link(inst, [&](const TileLink& l) {
        const int first = slot_base(l.i1, l.j1, l.d1);
        const int second = slot_base(l.i2, l.j2, l.d2);
        // graph is indexed by left vertices, so x must be the slots of the side 0 tile, whichever
        // end of the link that is.
        const auto [x, y] = inst.at(l.i1, l.j1).side == 0 ? std::pair{first, second} : std::pair{second, first};
        for (int slot : {x, x + 1}) {
            graph[slot].push_back(y);
            graph[slot].push_back(y + 1);
        }
    });
    return mark_links(inst);
}

bool add_spares(const Instance& inst, const std::vector<std::uint8_t>& dirMask) {
    bool numbers_fit = true;
    for_each_cell(inst, [&](int i, int j, std::size_t k) {
        const square tile = inst.cells[k];
        const int c = cell_base(i, j);
        // Links in 3 directions and number 4 give 6 - 4 = 2 spares, c and c + 1; once both are
        // matched, 4 slots remain for bridges.
        const int spares = 2 * std::popcount(dirMask[k]) - tile.number;
        if (spares < 0) numbers_fit = false;
        for (int s = 0; s < spares; ++s)
            for (int d = 0; d < 4; ++d) {
                if (!(dirMask[k] >> d & 1)) continue;
                const int slot = c + 2 * d;
                // Spares share the cell's ids with its slots but lie on the opposite side, so the
                // left end is the slot here and the spare below.
                if (tile.side == 0) {
                    graph[slot].push_back(c + s);
                    graph[slot + 1].push_back(c + s);
                } else {
                    graph[c + s].push_back(slot);
                    graph[c + s].push_back(slot + 1);
                }
            }
    });
    return numbers_fit;
}

void reset_bridge_graph() {
    // Clears the inner lists only: the adding passes index graph directly and need its L entries.
    for (std::vector<int>& edges : graph) edges.clear();
    std::fill(matchL.begin(), matchL.end(), -1);
    std::fill(matchR.begin(), matchR.end(), -1);
}

}  // namespace tiles
