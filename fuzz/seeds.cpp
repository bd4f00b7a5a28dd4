// fuzz-seeds: the first inputs of a task's fuzzing campaigns, straight from its
// kit: the worked examples of its README and the generated tests of every size
// class, without any program run but the kit's own writers (tiles-maker).
//   fuzz-seeds TASK COUNT BIN DIR
// writes DIR/example-K.txt and DIR/SIZE-K.txt, runs 1 to COUNT of seed 1 in
// each size class, leaving out tests above 64 KiB, which slow a campaign more
// than they teach it; BIN holds the writers.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "common/command_line.hpp"
#include "tools/kits.hpp"
#include "tools/runs.hpp"

namespace {

constexpr std::size_t largest_seed = std::size_t{64} << 10;

void write_seed(const std::filesystem::path& file, const std::string& input) {
    if (input.size() <= largest_seed) std::ofstream(file, std::ios::binary) << input;
}

}  // namespace

int main(int argc, char** argv) {
    std::int64_t count = 0;
    const std::string_view count_text = argc == 5 ? argv[2] : "";
    const auto [end, error] = std::from_chars(count_text.begin(), count_text.end(), count);
    if (argc != 5 || !suite::kit_named(argv[1]) || error != std::errc() || end != count_text.end())
        usage_error("usage: fuzz-seeds TASK COUNT BIN DIR");
    const suite::Kit& kit = *suite::kit_named(argv[1]);
    const std::filesystem::path folder = argv[4];
    std::filesystem::create_directories(folder);
    for (std::size_t k = 0; k < kit.examples.size(); ++k)
        write_seed(folder / ("example-" + std::to_string(k + 1) + ".txt"), kit.examples[k]);
    const tools::Subject subject = tools::suite_subject(kit, argv[3]);
    for (const suite::Size size : {suite::Size::small, suite::Size::medium, suite::Size::large})
        for (std::int64_t run = 1; run <= count; ++run)
            write_seed(folder / (std::string(suite::size_name(size)) + "-" + std::to_string(run) + ".txt"),
                       tools::generated_input(subject, 1, size, run));
    return 0;
}
