// The charts and the fitted exponent: an SVG that parses as XML with its axes
// and a line per series or a bar per label, and slopes of known curves.

#include <cmath>

#include "bench/chart.hpp"
#include "bench/growth.hpp"
#include "testing/run_program.hpp"
#include "testing/scratch.hpp"

namespace {

using testing_suite::Scratch;

// The problems check_svg.py finds in `svg`: none is "".
std::string svg_problems(const std::filesystem::path& folder, const std::string& svg,
                         const std::vector<std::string>& what) {
    const std::string file = (folder / "chart.svg").string();
    testing_suite::write_file(file, svg);
    std::vector<std::string> args = {"python3", CHECK_SVG, file};
    args.insert(args.end(), what.begin(), what.end());
    const auto run = testing_suite::run_program("/usr/bin/env", "", args);
    return run.out + run.err + (run.status == 0 ? "" : "status " + std::to_string(run.status));
}

TEST_F(Scratch, ALogLogChartHasItsAxesAndALinePerSeries) {
    const std::vector<bench::Series> series = {
        {"fast & <plain>", {{1e3, 0.001}, {1e4, 0.01}, {1e5, 0.1}}},
        {"slow", {{1e3, 0.002}, {1e4, 0.2}}},
        {"flat", {{1e3, 0.5}, {1e4, 0.5}, {1e5, 0.5}}},
    };
    const std::string svg = bench::log_log_chart("a title", {"tiles (log scale)", bench::count_tick},
                                                 {"wall time", bench::seconds_tick}, series);
    EXPECT_EQ(svg_problems(root, svg, {"lines", "fast & <plain>", "slow", "flat"}), "");
    // A tick at each power of ten the points span, on both axes.
    for (const char* tick : {">1k<", ">10k<", ">100k<", ">1 ms<", ">10 ms<", ">100 ms<", ">1 s<"})
        EXPECT_NE(svg.find(tick), std::string::npos) << tick;
    // One series alone, or none, still makes a chart.
    EXPECT_EQ(svg_problems(root,
                           bench::log_log_chart("one", {"n", bench::count_tick}, {"MiB", bench::mebibytes_tick},
                                                {{"only", {{10, 2.0}}}}),
                           {"lines", "only"}),
              "");
    EXPECT_EQ(svg_problems(root, bench::log_log_chart("none", {"n", bench::count_tick}, {"s", bench::seconds_tick}, {}),
                           {"lines"}),
              "");
}

TEST_F(Scratch, ABarChartHasABarPerLabel) {
    const std::string svg = bench::bar_chart(
        "worst cases", {"wall time", bench::seconds_tick}, "program on input",
        {{"tiles-layered on tiles-4e4", 0.42}, {"tiles-tally on tiles-4e4", 0.05}, {"tiles-maker on tiles-4e4", 0}});
    EXPECT_EQ(svg_problems(root, svg, {"bars", "3"}), "");
    EXPECT_EQ(svg_problems(root, bench::bar_chart("nothing", {"s", bench::seconds_tick}, "none", {}), {"bars", "0"}),
              "");
}

TEST(Ticks, NameEachPowerOfTen) {
    EXPECT_EQ(bench::count_tick(1), "1");
    EXPECT_EQ(bench::count_tick(1e5), "100k");
    EXPECT_EQ(bench::count_tick(1e6), "1M");
    EXPECT_EQ(bench::seconds_tick(1e-4), "100 µs");
    EXPECT_EQ(bench::seconds_tick(0.01), "10 ms");
    EXPECT_EQ(bench::seconds_tick(10), "10 s");
    EXPECT_EQ(bench::mebibytes_tick(0.5), "512 KiB");
    EXPECT_EQ(bench::mebibytes_tick(2048), "2 GiB");
}

TEST(FitExponent, FindsTheSlopeAboveTheFloor) {
    // A quadratic cost with a start-up of 10 ms that flattens the first rungs.
    std::vector<bench::Point> points;
    for (double n : {10.0, 100.0, 1e3, 1e4, 1e5}) points.push_back({n, std::max(0.01, 1e-9 * n * n)});
    const auto fit = bench::fit_exponent(points, 0.05);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->first, 3u);
    EXPECT_NEAR(fit->exponent, 2, 1e-9);
    EXPECT_NEAR(fit->lowest, 2, 1e-9);
    EXPECT_NEAR(fit->highest, 2, 1e-9);

    // Over the flat rungs too, the spread shows the bend.
    const auto bent = bench::fit_exponent(points, 0);
    ASSERT_TRUE(bent);
    EXPECT_NEAR(bent->lowest, 0, 1e-9);
    EXPECT_NEAR(bent->highest, 2, 1e-9);
    EXPECT_LT(bent->exponent, 2);

    // One rung above the floor is no fit.
    EXPECT_FALSE(bench::fit_exponent(points, 5));
    EXPECT_FALSE(bench::fit_exponent({}, 0));
}

}  // namespace
