// The beam grid's benchmark inputs: the largest grid, 5 by 4, of ones, where
// every move is open and every pattern has the same weight.
#include <string>
#include <vector>

#include "beams/kit/kit.hpp"

namespace beam_grid::kit {
namespace {

// a = 1 and the stopping length b as given.
void write_ones(std::ostream& os, int b) {
    os << "5 4\n";
    for (int r = 0; r < 5; ++r) os << "1 1 1 1\n";
    os << "1 " << b << "\n";
}

}  // namespace

std::vector<suite::Benchmark> benchmarks() {
    return {
        {.name = "beams-5x4-b0",
         .stresses = "20 dots with no stopping length: every visited set of every dot",
         .write = [](std::ostream& os) { write_ones(os, 0); }},
        {.name = "beams-5x4-b10",
         .stresses = "20 dots with every pattern stopped at 10 dots: a search cut at half depth, except bottom up",
         .write = [](std::ostream& os) { write_ones(os, 10); }},
    };
}

}  // namespace beam_grid::kit
