#pragma once
// The exponent of a program's cost in its input's size, fitted on log-log
// scales over the rungs of a ladder where the time is well above the
// process's start-up, which would otherwise flatten the curve.

#include <cstdint>
#include <optional>
#include <vector>

namespace bench {

struct Point {
    double size, seconds;
};

struct Fit {
    double exponent;         // the least-squares slope of log time on log size
    double lowest, highest;  // the spread: the least and greatest slope between neighbouring rungs
    std::size_t first;       // the rungs used: first to the last point given
};

// A rung counts from the first whose time is at least `floor` on (a time
// below it later, noise near the floor, is counted as measured); nothing
// when fewer than two rungs count.
std::optional<Fit> fit_exponent(const std::vector<Point>& points, double floor);

}  // namespace bench
