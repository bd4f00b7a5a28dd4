/*
 * Fits a power law to timed points: the exponent is the least-squares slope of log seconds over
 * log size, given with the extreme slopes between neighbours.
 */
#include "bench/growth.hpp"

#include <algorithm>
#include <cmath>

namespace bench {

std::optional<Fit> fit_exponent(const std::vector<Point>& points, double floor) {
    const auto first = std::find_if(points.begin(), points.end(), [&](const Point& p) { return p.seconds >= floor; });
    // Only leading points below the floor are dropped; a slope needs two.
    if (points.end() - first < 2) return std::nullopt;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    Fit fit{0, INFINITY, -INFINITY, static_cast<std::size_t>(first - points.begin())};
    for (auto p = first; p != points.end(); ++p) {
        const double x = std::log(p->size), y = std::log(p->seconds);
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
        if (p != first) {
            // Ten times the size at a hundred times the seconds gives 2.
            const double slope = (y - std::log((p - 1)->seconds)) / (x - std::log((p - 1)->size));
            fit.lowest = std::min(fit.lowest, slope);
            fit.highest = std::max(fit.highest, slope);
        }
    }
    fit.exponent = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return fit;
}

}  // namespace bench
