#pragma once
// The four solvers of the beam grid task, which print the same answer for
// every input within its limits.

#include <array>
#include <string>

inline const std::array<std::string, 4> beam_programs = {"beams-descent", "beams-descent-guards",
                                                         "beams-descent-matrix", "beams-loop"};
