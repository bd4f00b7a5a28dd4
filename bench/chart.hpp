#pragma once
// Charts of the benchmark's figures as SVG, written as plain text: a few
// lines, axes and labels need no plotting library. Each opens in a browser
// and in an image viewer.

#include <string>
#include <utility>
#include <vector>

namespace bench {

// One program's points, (size, value), in increasing size.
struct Series {
    std::string name;
    std::vector<std::pair<double, double>> points;
};

// An axis: its label, with the unit, and how a tick's value is written.
struct Axis {
    std::string label;
    std::string (*tick)(double value);
};

// "1k", "100k", "1M": a count at a tick.
std::string count_tick(double count);
// "1 ms", "10 s": seconds at a tick.
std::string seconds_tick(double seconds);
// "1 MiB", "1 GiB": mebibytes at a tick.
std::string mebibytes_tick(double mebibytes);

// Log-log axes with a tick at each power of ten, a line and its markers per
// series, and a legend. Each axis is a <g class="axis x"> or <g class="axis
// y">, each line a <path class="series"> whose data-name is its series' name.
std::string log_log_chart(const std::string& title, const Axis& x, const Axis& y, const std::vector<Series>& series);

// One horizontal bar per (label, value) on a linear axis from zero, each a
// <rect class="bar"> whose data-name is its label; the labels stand on the
// y axis, under `y_label`.
struct Bar {
    std::string label;
    double value;
};
std::string bar_chart(const std::string& title, const Axis& x, const std::string& y_label,
                      const std::vector<Bar>& bars);

}  // namespace bench
