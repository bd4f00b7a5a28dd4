// The tile check, the verdict and the picture of the two drawing solvers.
#include "tiles/picture.hpp"

#include <iostream>
#include <string>

#include "tiles/bridges.hpp"

namespace tiles {

// Turns a finished matching into a verdict and a text picture. check_and_draw reads the instance,
// adds link edges and spares, and runs the supplied matcher. check_tiles then reads matchL and
// matchR and fills the bridge counts, which draw_picture only prints, so the check has to run
// before the drawing.
bool check_tiles(const Instance& inst, const std::vector<std::uint8_t>& dirMask, BridgeCounts& bridgeCount) {
    bool ok = true;
    for_each_cell(inst, [&](int i, int j, std::size_t k) {
        const square tile = inst.cells[k];
        if (tile.number == 0) return;
        const int c = cell_base(i, j);
        // Each cell owns eight consecutive slots, two per direction, so dividing a slot id by 8
        // gives this number: ids 80 to 87 belong to cell 10.
        const int cell = i * MAXN + j;
        // Tiles with side 0 are the left vertices, so their partners are in matchL; the other
        // letter looks in matchR.
        const std::vector<int>& partner = tile.side == 0 ? matchL : matchR;
        int count = 0;
        for (int d = 0; d < 4; ++d) {
            if (!(dirMask[k] >> d & 1)) continue;
            int bridges = 0;
            // A slot matched inside its own cell is held by a spare: no bridge.
            for (int t : {c + 2 * d, c + 2 * d + 1})
                if (partner[t] != -1 && partner[t] / 8 != cell) ++bridges;
            bridgeCount[k][d] = bridges;
            count += bridges;
        }
        // The walk goes on after a mismatch, because the picture needs the counts of the remaining
        // tiles too.
        if (count != tile.number) ok = false;
    });
    return ok;
}

namespace {

char mark(int bridges, char single) { return bridges == 1 ? single : bridges == 2 ? '#' : ' '; }

}  // namespace

void draw_picture(std::ostream& out, const Instance& inst, const BridgeCounts& bridgeCount) {
    for (int i = 0; i < inst.n; ++i) {
        std::string upper, middle, lower;
        for (int j = 0; j < inst.m; ++j) {
            const square tile = inst.at(i, j);
            if (tile.number == 0) {
                upper += "   ";
                middle += "   ";
                lower += "   ";
                continue;
            }
            const std::array<int, 4>& b = bridgeCount[inst.index(i, j)];
            upper += {' ', mark(b[dir_up], '|'), ' '};
            // Keeps the three-character width as long as the number has one digit: a single bridge
            // left and a double one right of a 3 give "-3#".
            middle += mark(b[dir_left], '-') + std::to_string(tile.number) + mark(b[dir_right], '-');
            lower += {' ', mark(b[dir_down], '|'), ' '};
        }
        out << upper << '\n' << middle << '\n' << lower << '\n';
    }
}

int check_and_draw(void (*match)()) {
    set_up_streams();
    const Instance inst = read_instance(std::cin, MAXN, MAXM);
    // Each bridge uses one unit from both letters, so unequal totals rule out a solution before
    // any graph is built.
    if (inst.a_total != inst.b_total) {
        std::cerr << "o=" << inst.b_total << " b=" << inst.a_total << '\n';
        std::cout << "NO\n";
        return 0;
    }
    const std::vector<std::uint8_t> dirMask = add_link_edges(inst);
    add_spares(inst, dirMask);
    match();
    if (inst.n == 0) {
        std::cout << "YES\n";
        return 0;
    }
    BridgeCounts bridgeCount(inst.cells.size(), std::array<int, 4>{});
    std::cout << (check_tiles(inst, dirMask, bridgeCount) ? "YES" : "NO") << '\n';
    draw_picture(std::cerr, inst, bridgeCount);
    return 0;
}

}  // namespace tiles
