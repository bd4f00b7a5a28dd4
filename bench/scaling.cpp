/*
 * Times each program of a ladder on the ladder's inputs and turns the timings into Markdown tables
 * and, if asked, charts. Measuring comes first: for each ladder a start-up time is taken per
 * program, then the programs run rung by rung on shared input files. The resulting climbs are only
 * read afterwards, by the table, the exponent fit and the charts. What ties these together is
 * position: a program's k-th timing belongs to the ladder's k-th size, so rungs may be missing
 * only at the end.
 */
#include "bench/scaling.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "bench/chart.hpp"
#include "bench/growth.hpp"
#include "common/child_process.hpp"

namespace bench {

namespace fs = std::filesystem;

namespace {

// One program's climb of a ladder: its timings, rung by rung, as far as it went.
struct Climb {
    // Points into the ladder's own growth list, so the ladder must outlive the climb.
    const suite::Growth* growth;
    // In seconds; multiplied by startup_factor it is the floor below which the fit starts no
    // curve.
    double startup = 0;
    std::vector<Timed> rungs = {};
};

// The values pass through C varargs, so a std::string must be given as c_str() and each type must
// match its format. The result holds at most 127 characters.
template <class... Values>
std::string formatted(const char* format, Values... values) {
    char text[128];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

double startup_of(const Settings& settings, const std::string& program) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run)
        times.push_back(run_child((settings.bin / program).string(), {"--version"}, "", 60).seconds);
    // Sorting five times puts the median at index 2, so one or two slow runs don't shift it.
    std::sort(times.begin(), times.end());
    return times[2];
}

fs::path rung_file(const Settings& settings, const suite::Ladder& ladder, std::int64_t size) {
    // The key is the ladder's name and the size alone, so two ladders need different names to keep
    // their inputs apart.
    return cached_input(settings.cache, ladder.name + "-" + std::to_string(size), [&](const fs::path& path) {
        std::ofstream file(path, std::ios::binary);
        suite::Random random = suite::ladder_random(ladder, size);
        ladder.write(random, size, file);
    });
}

// Sizes form the outer loop, so all programs still climbing are timed on the same file. The
// ceiling makes sense only with sizes in rising order.
std::vector<Climb> climb(const Settings& settings, const suite::Ladder& ladder) {
    std::vector<Climb> climbs;
    for (const suite::Growth& growth : ladder.growth) climbs.push_back({&growth, startup_of(settings, growth.program)});
    for (std::int64_t size : ladder.sizes) {
        const fs::path input = rung_file(settings, ladder, size);
        for (Climb& c : climbs) {
            // The rung that breaks the ceiling is kept and stays the last one, so the program is
            // skipped from then on. Medians of 0.4, 1.6 and 6.4 s give three rungs and no fourth.
            if (!c.rungs.empty() && c.rungs.back().wall > ceiling_seconds) continue;
            c.rungs.push_back(time_program(settings, c.growth->program, input));
            std::cerr << c.growth->program << " on " << ladder.name << " " << size << ": " << c.rungs.back().wall
                      << " s\n";
        }
    }
    return climbs;
}

double wall_of(const Timed& timed) { return timed.wall; }
double peak_of(const Timed& timed) { return static_cast<double>(timed.peak_kib) / 1024; }

// (size, value) for each rung the program climbed.
Series series_of(const suite::Ladder& ladder, const Climb& c, double (*value)(const Timed&)) {
    Series series{c.growth->program, {}};
    for (std::size_t k = 0; k < c.rungs.size(); ++k)
        series.points.emplace_back(static_cast<double>(ladder.sizes[k]), value(c.rungs[k]));
    return series;
}

// Fills the last four columns of a table row, so both returns must yield four cells. With a
// start-up of 0.01 s the fit begins at the first rung of at least 0.05 s. Against an expected 2, a
// fitted 2.25 passes and 2.35 is marked as off.
std::string fit_cells(const suite::Ladder& ladder, const Climb& c) {
    std::vector<Point> points;
    for (auto [size, seconds] : series_of(ladder, c, wall_of).points) points.push_back({size, seconds});
    const std::optional<Fit> fit = fit_exponent(points, startup_factor * c.startup);
    const double expected = c.growth->exponent;
    std::string cells = formatted("%g (%s)", expected, c.growth->reason.c_str()) + " | ";
    if (!fit) return cells + "— | — | start-up dominates |";
    return cells + formatted("%.2f | %.2f to %.2f | ", fit->exponent, fit->lowest, fit->highest) +
           count_tick(static_cast<double>(ladder.sizes[fit->first])) + " to " +
           count_tick(static_cast<double>(ladder.sizes[c.rungs.size() - 1])) +
           (std::abs(fit->exponent - expected) <= exponent_tolerance ? "" : ", off the expected") + " |";
}

std::string table_of(const suite::Ladder& ladder, const std::vector<Climb>& climbs) {
    std::string table = "| program |";
    std::string rule = "|---|";
    for (std::int64_t size : ladder.sizes) {
        table += " " + count_tick(static_cast<double>(size)) + " |";
        rule += "---:|";
    }
    // Header and rule must gain or lose columns together, in step with the row built below.
    table += " peak MiB | expected exponent | fitted | spread | rungs fitted |\n" + rule + "---:|---|---:|---|---|\n";
    for (const Climb& c : climbs) {
        table += "| " + c.growth->program + " |";
        for (std::size_t k = 0; k < ladder.sizes.size(); ++k)
            table += k < c.rungs.size() ? formatted(" %.3f |", c.rungs[k].wall) : " — |";
        // The peak shown is that of the last rung climbed, so a ladder needs at least one size.
        table +=
            formatted(" %.1f | ", static_cast<double>(c.rungs.back().peak_kib) / 1024) + fit_cells(ladder, c) + "\n";
    }
    return table;
}

std::vector<Series> all_series(const suite::Ladder& ladder, const std::vector<Climb>& climbs,
                               double (*value)(const Timed&)) {
    std::vector<Series> series;
    for (const Climb& c : climbs) series.push_back(series_of(ladder, c, value));
    return series;
}

// Whether some program's peak memory grows along the ladder by half or more.
bool memory_varies(const std::vector<Climb>& climbs) {
    return std::any_of(climbs.begin(), climbs.end(), [](const Climb& c) {
        const auto [low, high] = std::minmax_element(
            c.rungs.begin(), c.rungs.end(), [](const Timed& a, const Timed& b) { return a.peak_kib < b.peak_kib; });
        // Compares the extremes wherever they occur: 10 and 15 MiB count as varying, 10 and 14 do
        // not.
        return static_cast<double>(high->peak_kib) >= 1.5 * static_cast<double>(low->peak_kib);
    });
}

// Writes the ladder's charts; returns a Markdown image of each.
std::string write_charts(const Settings& settings, const suite::Ladder& ladder, const std::vector<Climb>& climbs) {
    const Axis size{ladder.parameter + " (log scale)", count_tick};
    auto chart = [&](const std::string& kind, const std::string& svg) {
        const fs::path file = settings.charts / (kind + "-" + ladder.name + ".svg");
        write_text(file, svg);
        return "![" + kind + " of " + ladder.name + "](" + file.string() + ")\n\n";
    };
    std::string images = chart(
        "growth", log_log_chart(ladder.name + ": wall time by size", size,
                                {"wall time, median (log scale)", seconds_tick}, all_series(ladder, climbs, wall_of)));
    // One program that varies is enough, and the chart then shows all of them.
    if (memory_varies(climbs))
        images += chart("memory", log_log_chart(ladder.name + ": peak memory by size", size,
                                                {"peak resident memory (log scale)", mebibytes_tick},
                                                all_series(ladder, climbs, peak_of)));
    return images;
}

}  // namespace

std::string scale(const Settings& settings, const std::vector<const suite::Kit*>& kits) {
    std::string tables;
    for (const suite::Kit* kit : kits)
        for (const suite::Ladder& ladder : kit->ladders) {
            const std::vector<Climb> climbs = climb(settings, ladder);
            tables += "### " + ladder.name + "\n\nSize: " + ladder.parameter + "; median wall seconds per rung.\n\n" +
                      table_of(ladder, climbs) + "\n";
            // An empty charts path means tables only.
            if (!settings.charts.empty()) tables += write_charts(settings, ladder, climbs);
        }
    return tables;
}

}  // namespace bench
