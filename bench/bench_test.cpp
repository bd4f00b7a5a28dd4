// suite-bench end to end: an input is made once into the cache and given to
// every program from there, and a writer that fails ends the run with its
// error line.

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "testing/run_program.hpp"
#include "tools/kits.hpp"
#include "testing/scratch.hpp"

namespace {

namespace fs = std::filesystem;
using testing_suite::read_file;
using testing_suite::Scratch;

TEST_F(Scratch, MakesAnInputOnceAndTimesEachProgramOnIt) {
    link_real("word-tail");
    const fs::path cache = root / "cache";
    const std::vector<std::string> args = {"--bin", bin.string(), "--cache", cache.string(), "--runs", "1", "word"};
    const auto first = testing_suite::run_program("suite-bench", "", args);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("\n| word-tail | word-1e6 | 1 | "), std::string::npos) << first.out;
    EXPECT_EQ(fs::file_size(cache / "word-1e6.txt"), 1000009u);
    EXPECT_FALSE(fs::exists(cache / "word-1e6.txt.partial"));

    // The cached file is what the program reads from then on.
    testing_suite::write_file(cache / "word-1e6.txt", "0 \n");
    const auto again = testing_suite::run_program("suite-bench", "", args);
    EXPECT_EQ(read_file(cache / "word-1e6.txt"), "0 \n");
    EXPECT_NE(again.out.find("\n| word-tail | word-1e6 | 1 | "), std::string::npos) << again.out;
    EXPECT_TRUE(again.out.ends_with("| 1 |\n")) << again.out;  // the exit status of word-tail on "0 "
}

// Several filters: the programs and inputs that any of them matches, in the kits' order.
TEST_F(Scratch, TakesSeveralFilters) {
    for (const char* solver : {"tone-nearest", "tone-nearest-legacy", "word-tail"}) script(solver, "cat >/dev/null");
    const auto run = testing_suite::run_program(
        "suite-bench", "",
        {"--bin", bin.string(), "--cache", (root / "cache").string(), "--runs", "1", "word-1e6", "tone-square"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> rows;
    for (std::size_t at = run.out.find("\n| "); at != std::string::npos; at = run.out.find("\n| ", at + 1))
        rows.push_back(run.out.substr(at + 3, run.out.find(" | ", run.out.find(" | ", at + 3) + 3) - at - 3));
    EXPECT_EQ(rows, (std::vector<std::string>{"tone-nearest | tone-square-1e7", "tone-nearest-legacy | tone-square-1e7",
                                              "word-tail | word-1e6"}))
        << run.out;
}

TEST_F(Scratch, ReportsAWriterThatFails) {
    for (const char* solver : {"tiles-layered", "tiles-picture", "tiles-augment", "tiles-tally"})
        script(solver, "cat >/dev/null");
    script("tiles-maker", "exit 3");
    const auto run = testing_suite::run_program(
        "suite-bench", "", {"--bin", bin.string(), "--cache", (root / "cache").string(), "tiles-maker-40x40"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, testing_suite::error_line("suite-bench", "tiles-maker failed to make tiles-maker-40x40"));
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fs::exists(root / "cache" / "tiles-maker-40x40.txt"));
}

// A ladder climbed rung by rung: a row per program with a time per rung, and its chart.
TEST_F(Scratch, ClimbsEachLadderAndDrawsIt) {
    script("word-tail", "cat >/dev/null");
    const fs::path charts = root / "charts";
    const auto run = testing_suite::run_program("suite-bench", "",
                                                {"--bin", bin.string(), "--cache", (root / "cache").string(), "--runs",
                                                 "1", "--scaling", "--charts", charts.string(), "word"});
    EXPECT_EQ(run.status, 0) << run.err;
    const suite::Ladder& ladder = suite::kit_named("word")->ladders.at(0);
    EXPECT_TRUE(run.out.starts_with("### " + ladder.name + "\n")) << run.out;
    const std::size_t row = run.out.find("\n| word-tail |");
    ASSERT_NE(row, std::string::npos) << run.out;
    const std::string cells = run.out.substr(row + 1, run.out.find('\n', row + 1) - row - 1);
    // The program, a time per rung, the peak, and the four columns of the fit.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), '|'), static_cast<std::ptrdiff_t>(ladder.sizes.size()) + 7)
        << cells;
    const fs::path chart = charts / ("growth-" + ladder.name + ".svg");
    EXPECT_NE(run.out.find("](" + chart.string() + ")"), std::string::npos) << run.out;
    const auto check =
        testing_suite::run_program("/usr/bin/env", "", {"python3", CHECK_SVG, chart.string(), "lines", "word-tail"});
    EXPECT_EQ(check.out + check.err, "");
    EXPECT_EQ(check.status, 0);
}

// A program against its plain rendering: a row per benchmark input, the
// ratio the program's processor time over the rendering's. The program here
// does four times the rendering's work, so the ratio shows which way it goes.
TEST_F(Scratch, TimesAProgramAgainstItsPlainRendering) {
    const std::string loop = "cat >/dev/null; i=0; while [ $i -lt COUNT ]; do i=$((i + 1)); done";
    script("word-tail", std::regex_replace(loop, std::regex("COUNT"), "40000"));
    const fs::path plain = root / "plain";
    fs::create_directories(plain);
    testing_suite::write_file(plain / "word-tail-plain",
                              "#!/bin/sh\n" + std::regex_replace(loop, std::regex("COUNT"), "10000") + "\n");
    fs::permissions(plain / "word-tail-plain", fs::perms::owner_all);
    const auto run = testing_suite::run_program("suite-bench", "",
                                                {"--bin", bin.string(), "--cache", (root / "cache").string(), "--runs",
                                                 "3", "--plain", plain.string(), "word"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::smatch row = [&] {
        std::smatch match;
        std::regex_search(
            run.out, match,
            std::regex(
                R"(\n\| word-tail \| word-1e6 \| 3 \| [0-9.]+ \| [0-9.]+ \| ([0-9.]+) \| [0-9.]+ \| [0-9.]+ \| 0 \|\n)"));
        return match;
    }();
    ASSERT_FALSE(row.empty()) << run.out;
    EXPECT_GT(std::stod(row[1]), 1.5) << run.out;

    // A rendering that fails is timed all the same, and its status shows.
    testing_suite::write_file(plain / "word-tail-plain", "#!/bin/sh\nexit 3\n");
    const auto failing = testing_suite::run_program("suite-bench", "",
                                                    {"--bin", bin.string(), "--cache", (root / "cache").string(),
                                                     "--runs", "1", "--plain", plain.string(), "word"});
    EXPECT_EQ(failing.status, 0) << failing.err;
    EXPECT_TRUE(failing.out.ends_with(" | 3 |\n")) << failing.out;
}

TEST_F(Scratch, RefusesPlainRenderingsItCannotTime) {
    script("word-tail", "cat >/dev/null");
    const std::string cache = (root / "cache").string();
    for (const auto& [args, error] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--plain", root.string(), "word"}, "no program timed here has a plain rendering in " + root.string()},
             {{"--plain", root.string(), "--scaling", "word"}, "--plain goes with neither --scaling nor --charts"},
             {{"--plain", root.string(), "--charts", cache, "word"},
              "--plain goes with neither --scaling nor --charts"},
             {{"--plain", root.string(), "nosuch"}, "no program or input matches 'nosuch'"}}) {
        std::vector<std::string> line{"--bin", bin.string(), "--cache", cache};
        line.insert(line.end(), args.begin(), args.end());
        const auto run = testing_suite::run_program("suite-bench", "", line);
        EXPECT_EQ(run.err, testing_suite::error_line("suite-bench", error));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
