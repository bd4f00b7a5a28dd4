// tiles-picture: decides the tile puzzle by a maximum matching of the bridge
// graph found one augmenting search per left vertex, checks every tile and
// draws the bridges.
#include "tiles/bridges.hpp"
#include "tiles/picture.hpp"
#include "tiles/single_path.hpp"

int main() {
    return tiles::check_and_draw([] { hungarian(L); });
}
