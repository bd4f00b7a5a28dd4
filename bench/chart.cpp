/*
 * Builds SVG charts as strings, appending one element after another. Both charts start with a
 * shared header, then draw axes and grid, and put the data on top, since SVG paints later elements
 * over earlier ones. The log-log chart first scans its points for their range, widens it to whole
 * decades and maps values through them; the bar chart maps linearly from zero and grows taller
 * with its bars. Helpers format coordinates and escape text, so names and titles are passed in
 * raw.
 */
#include "bench/chart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace bench {

namespace {

// Distinct colours for up to ten lines, then again.
constexpr const char* palette[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd",
                                   "#8c564b", "#e377c2", "#17becf", "#7f7f7f", "#bcbd22"};

// The log-log plot spans x 90 to 550 and y 50 to 400, leaving 210 on the right for the legend.
// SVG's y grows downward, so bottom is the larger number.
constexpr double width = 760, height = 460, left = 90, top = 50, legend_width = 210;
constexpr double right = width - legend_width, bottom = height - 60;

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Going character by character over the input keeps the ampersand of an inserted entity from being
// escaped again. Quotes are covered because the result also goes into data-name attributes.
std::string escaped(const std::string& text) {
    std::string markup;
    for (char c : text) {
        if (c == '<') markup += "&lt;";
        else if (c == '>') markup += "&gt;";
        else if (c == '&') markup += "&amp;";
        else if (c == '"') markup += "&quot;";
        else markup += c;
    }
    return markup;
}

// The text is escaped here, but `extra` goes into the tag as it is, so it must be well-formed
// attributes with a leading space.
std::string text_at(double x, double y, const std::string& text, const char* anchor, const char* extra = "") {
    return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" +
           escaped(text) + "</text>\n";
}

std::string line(double x1, double y1, double x2, double y2, const char* stroke, int stroke_width = 1) {
    return "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" + number(y2) +
           "\" stroke=\"" + stroke + "\" stroke-width=\"" + std::to_string(stroke_width) + "\"/>\n";
}

std::string header(double chart_height, const std::string& title) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           number(width) + "\" height=\"" + number(chart_height) + "\" viewBox=\"0 0 " + number(width) + " " +
           number(chart_height) + "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" " +
           "height=\"100%\" fill=\"white\"/>\n" + text_at(width / 2, 24, title, "middle", " font-size=\"15\"");
}

// The powers of ten that span the values, at least one decade.
struct Decades {
    int low, high;
    // The result is a linear blend in the logarithm: with low 3 and high 5, a value of 1e4 lands
    // halfway. `from` may exceed `to`, which is how the y axis is turned upward. It divides by
    // high - low, so the two must differ.
    double position(double value, double from, double to) const {
        return from + (std::log10(value) - low) / (high - low) * (to - from);
    }
};

// Both values must be positive, as they go through a logarithm. 2000 to 30000 gives 3 to 5; a lone
// 10 gives 1 to 1, which is widened to 1 to 2 so that position() has a span to divide by.
Decades decades_of(double lowest, double highest) {
    const int low = static_cast<int>(std::floor(std::log10(lowest)));
    const int high = static_cast<int>(std::ceil(std::log10(highest)));
    return {low, std::max(high, low + 1)};
}

std::string with_unit(double value, const char* unit) {
    std::ostringstream text;
    text << std::setprecision(3) << value << unit;
    return text.str();
}

// A nice step for about six ticks up to `highest`: 1, 2 or 5 times a power of ten.
double tick_step(double highest) {
    const double rough = highest / 6, power = std::pow(10, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    // Reached when even 5 is too small: for a highest of 0.42, rough is 0.07 and power 0.01, so
    // 0.05 falls short and the step is 0.1.
    return 10 * power;
}

}  // namespace

std::string count_tick(double count) {
    if (count >= 1e9) return with_unit(count / 1e9, "G");
    if (count >= 1e6) return with_unit(count / 1e6, "M");
    if (count >= 1e3) return with_unit(count / 1e3, "k");
    return with_unit(count, "");
}

std::string seconds_tick(double seconds) {
    // Zero is caught here, or it would fall through to the smallest unit.
    if (seconds >= 1 || seconds == 0) return with_unit(seconds, " s");
    if (seconds >= 1e-3) return with_unit(seconds * 1e3, " ms");
    return with_unit(seconds * 1e6, " µs");
}

std::string mebibytes_tick(double mebibytes) {
    if (mebibytes >= 1024) return with_unit(mebibytes / 1024, " GiB");
    if (mebibytes >= 1 || mebibytes == 0) return with_unit(mebibytes, " MiB");
    return with_unit(mebibytes * 1024, " KiB");
}

std::string log_log_chart(const std::string& title, const Axis& x, const Axis& y, const std::vector<Series>& series) {
    double x_low = INFINITY, x_high = 0, y_low = INFINITY, y_high = 0;
    for (const Series& s : series)
        for (auto [size, value] : s.points) {
            x_low = std::min(x_low, size), x_high = std::max(x_high, size);
            y_low = std::min(y_low, value), y_high = std::max(y_high, value);
        }
    // A high still at its initial 0 means no points were seen. Ones in place of the infinities
    // give each axis the decade 1 to 10, so an empty chart still has axes.
    if (x_high == 0) x_low = x_high = y_low = y_high = 1;
    const Decades xs = decades_of(x_low, x_high), ys = decades_of(y_low, y_high);
    std::string svg = header(height, title);
    svg += "<g class=\"axis x\">\n" + line(left, bottom, right, bottom, "black");
    for (int power = xs.low; power <= xs.high; ++power) {
        const double at = xs.position(std::pow(10, power), left, right);
        svg += line(at, top, at, bottom, "#e4e4e4") + line(at, bottom, at, bottom + 5, "black") +
               text_at(at, bottom + 18, x.tick(std::pow(10, power)), "middle");
    }
    svg += text_at((left + right) / 2, bottom + 42, x.label, "middle") + "</g>\n";
    svg += "<g class=\"axis y\">\n" + line(left, top, left, bottom, "black");
    for (int power = ys.low; power <= ys.high; ++power) {
        // Passing bottom before top makes larger values sit higher.
        const double at = ys.position(std::pow(10, power), bottom, top);
        svg += line(left, at, right, at, "#e4e4e4") + line(left - 5, at, left, at, "black") +
               text_at(left - 8, at + 4, y.tick(std::pow(10, power)), "end");
    }
    // The label is placed at the origin, because the transform first turns it there and then moves
    // it to the middle of the left edge.
    svg += text_at(0, 0, y.label, "middle",
                   (" transform=\"translate(22 " + number((top + bottom) / 2) + ") rotate(-90)\"").c_str()) +
           "</g>\n";
    for (std::size_t k = 0; k < series.size(); ++k) {
        const char* colour = palette[k % std::size(palette)];
        std::string path, markers;
        for (auto [size, value] : series[k].points) {
            const double px = xs.position(size, left, right), py = ys.position(value, bottom, top);
            // The first point moves the pen and the later ones draw to it, so points are joined in
            // the order given.
            path += (path.empty() ? "M" : " L") + number(px) + " " + number(py);
            markers += "<circle cx=\"" + number(px) + "\" cy=\"" + number(py) + "\" r=\"3\" fill=\"" + colour + "\"/>";
        }
        svg += "<path class=\"series\" data-name=\"" + escaped(series[k].name) + "\" d=\"" + path +
               "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\"/>\n" + markers + "\n";
        const double row = top + 10 + 20 * static_cast<double>(k);
        svg +=
            line(right + 20, row, right + 44, row, colour, 3) + text_at(right + 50, row + 4, series[k].name, "start");
    }
    return svg + "</svg>\n";
}

std::string bar_chart(const std::string& title, const Axis& x, const std::string& y_label,
                      const std::vector<Bar>& bars) {
    constexpr double label_width = 300, bar_height = 16, gap = 6, bar_right = width - 90;
    // Each bar takes 22 units, so three bars end at 116 and the image is 176 high.
    const double chart_bottom = top + static_cast<double>(bars.size()) * (bar_height + gap);
    double highest = 0;
    for (const Bar& bar : bars) highest = std::max(highest, bar.value);
    const double step = tick_step(highest > 0 ? highest : 1);
    // The axis ends at the first whole step at or above the highest value: 0.42 with step 0.1 ends
    // at 0.5. Without a positive value, 1 stands in, which avoids dividing by zero.
    const double end = std::ceil((highest > 0 ? highest : 1) / step) * step;
    auto position = [&](double value) { return label_width + value / end * (bar_right - label_width); };
    std::string svg = header(chart_bottom + 60, title);
    svg += "<g class=\"axis x\">\n" + line(label_width, chart_bottom, bar_right, chart_bottom, "black");
    // Adding the step repeatedly gathers rounding error; the slack keeps the last tick from being
    // lost to it.
    for (double tick = 0; tick <= end * (1 + 1e-9); tick += step)
        svg += line(position(tick), top, position(tick), chart_bottom, "#e4e4e4") +
               text_at(position(tick), chart_bottom + 18, x.tick(tick), "middle");
    svg += text_at((label_width + bar_right) / 2, chart_bottom + 42, x.label, "middle") + "</g>\n";
    // The bars' labels are the y axis's ticks.
    auto row_of = [&](std::size_t k) { return top + static_cast<double>(k) * (bar_height + gap) + gap / 2; };
    svg += "<g class=\"axis y\">\n" + line(label_width, top, label_width, chart_bottom, "black") +
           text_at(label_width - 8, top - 8, y_label, "end", " font-weight=\"bold\"");
    for (std::size_t k = 0; k < bars.size(); ++k) svg += text_at(label_width - 8, row_of(k) + 12, bars[k].label, "end");
    svg += "</g>\n";
    for (std::size_t k = 0; k < bars.size(); ++k) {
        // A zero value gives a bar of no width, with its figure still written beside the axis.
        const double row = row_of(k), end_of_bar = position(bars[k].value);
        svg += "<rect class=\"bar\" data-name=\"" + escaped(bars[k].label) + "\" x=\"" + number(label_width) +
               "\" y=\"" + number(row) + "\" width=\"" + number(end_of_bar - label_width) + "\" height=\"" +
               number(bar_height) + "\" fill=\"" + palette[0] + "\"/>\n" +
               text_at(end_of_bar + 4, row + 12, x.tick(bars[k].value), "start");
    }
    return svg + "</svg>\n";
}

}  // namespace bench
