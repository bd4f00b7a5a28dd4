#pragma once
// suite-bench --scaling: every program of a task timed on every rung of the
// kit's ladders, the exponent of its growth fitted, the tables and charts.

#include <string>
#include <vector>

#include "bench/timing.hpp"
#include "kit/kit.hpp"

namespace bench {

// A program stops climbing a ladder after the first rung on which its median
// passes this: the rungs above would only take longer.
inline constexpr double ceiling_seconds = 3;

// A rung counts for the fit when a program's median there is at least this
// many times its start-up (its median run of --version).
inline constexpr double startup_factor = 5;

// A fitted exponent within this of the expected one agrees with it: log
// factors and caches bend a curve that much.
inline constexpr double exponent_tolerance = 0.3;

// The Markdown tables of the kits' ladders; with settings.charts set, an SVG
// of time against size per ladder there (growth-LADDER.svg), and one of peak
// memory (memory-LADDER.svg) where it varies, each shown after its table.
std::string scale(const Settings& settings, const std::vector<const suite::Kit*>& kits);

}  // namespace bench
