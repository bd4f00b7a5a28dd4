// The waveform task's benchmark inputs: 10^7 samples of each wave. Only the
// rounding to nearest of each phase form is timed: the other roundings share
// its cost.
#include <string>
#include <vector>

#include "tone/kit/kit.hpp"

namespace tone::kit {

std::vector<suite::Benchmark> benchmarks() {
    const std::vector<std::string> nearest = {roster().name_of({Form::current, Rounding::nearest}),
                                              roster().name_of({Form::legacy, Rounding::nearest})};
    return {
        {.name = "tone-sine-1e7",
         .stresses = "10^7 samples of a sine: the sine and the writing of the lines",
         .write = [](std::ostream& os) { os << "S 440 0 10000000\n"; },
         .programs = nearest},
        {.name = "tone-square-1e7",
         .stresses = "10^7 samples of a square wave: the phase and the writing of the lines",
         .write = [](std::ostream& os) { os << "Q 440 0 10000000\n"; },
         .programs = nearest},
    };
}

}  // namespace tone::kit
