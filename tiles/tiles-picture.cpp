// tiles-picture: decides the tile puzzle by a maximum matching of the bridge
// graph found one augmenting search per left vertex, checks every tile and
// draws the bridges.
#include "common/command_line.hpp"
#include "tiles/bridges.hpp"
#include "tiles/help.hpp"
#include "tiles/picture.hpp"
#include "tiles/single_path.hpp"

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text(
            {.program = "tiles-picture",
             .summary =
                 "whether a tile puzzle can be solved, by a maximum matching found one augmenting search at a time",
             .details = tiles::picture_help,
             .task = tiles::task_help,
             .example_input = R"(printf '1 2\n1a1b\n')",
             .example_output = "YES"}));
    return tiles::check_and_draw([] { hungarian(L); });
}
