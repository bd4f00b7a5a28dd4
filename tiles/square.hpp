#pragma once
// The tile puzzle cell, shared by the solvers and the generator.

#include <cstdint>

struct square {
    std::int8_t number;  // the tile's number; 0 for an empty cell
    std::uint8_t side;   // the letter as a flag (solvers: 0 for 'a'; generator: 0 writes 'b')
};
