// The kits' benchmark inputs keep their bytes: suite-bench makes each input
// once into its cache, by name, so new bytes under a name would leave old and
// new figures timed on different inputs. A changed input takes a new name and
// a new row here. Each benchmark also says what it stresses, writes its input
// one way, and times only its own task's programs.
#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <tuple>

#include "testing/generated_tests.hpp"
#include "tools/kits.hpp"

namespace {

struct Fingerprint {
    std::string name;
    std::size_t size;
    std::uint64_t fnv1a;
    bool operator==(const Fingerprint&) const = default;
};

void PrintTo(const Fingerprint& f, std::ostream* os) {
    *os << f.name << ' ' << f.size << " 0x" << std::hex << f.fnv1a << std::dec;
}

// Every benchmark's input as suite-bench first made it, in the bench's order.
const std::vector<Fingerprint> recorded = {
    {"tiles-dense-yes", 3246, 0xadc707d5177938c5},
    {"tiles-dense-no", 3246, 0x6ec223bbd6cf5266},
    {"tiles-maker-40x40", 3246, 0x83bb13dd8cd1e34d},
    {"beams-5x4-b0", 48, 0x96cf42a17b634197},
    {"beams-5x4-b10", 49, 0x9ce84a64a4dd4a52},
    {"pieces-1000x1000-mixed", 1121016, 0x07dd6254031a819c},
    {"pieces-1000x1000-empty", 1002214, 0x5fd5829ad5bb4bf8},
    {"pieces-1000x1000-away", 1121016, 0x3cca8bd9b9c0eefa},
    {"tape-million", 1007690, 0xefef328d3b1b889f},
    {"family-random-1000", 1009811, 0xd2ebc1dd0a92dc9d},
    {"family-equal-1000", 1896010, 0x415a4b31efc679d5},
    {"family-chain-1015", 1961861, 0x255d11c53a8ba0f2},
    {"tone-sine-1e7", 17, 0x602d0af1fd3ee397},
    {"tone-square-1e7", 17, 0x0b61abecd38d6cf5},
    {"word-1e6", 1000009, 0x7a146209df51bdb1},
};

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

std::string input_of(const suite::Benchmark& benchmark) {
    if (benchmark.write) {
        std::ostringstream input;
        benchmark.write(input);
        return input.str();
    }
    return testing_suite::output_of(*benchmark.writer);
}

TEST(Benchmarks, EveryInputKeepsItsBytesUnderItsName) {
    std::vector<Fingerprint> made;
    for (const suite::Kit* kit : suite::kits())
        for (const suite::Benchmark& benchmark : kit->benchmarks) {
            const std::string input = input_of(benchmark);
            made.push_back({benchmark.name, input.size(), fnv1a(input)});
        }
    EXPECT_EQ(made, recorded);
}

bool among(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Benchmarks, EachSaysWhatItStressesWritesOneWayAndTimesItsOwnSolvers) {
    for (const suite::Kit* kit : suite::kits())
        for (const suite::Benchmark& benchmark : kit->benchmarks) {
            SCOPED_TRACE(benchmark.name);
            EXPECT_FALSE(benchmark.stresses.empty());
            EXPECT_NE(static_cast<bool>(benchmark.write), benchmark.writer.has_value());
            if (benchmark.writer) {
                EXPECT_TRUE(among(kit->writers, benchmark.writer->program));
            }
            for (const std::string& program : benchmark.programs) EXPECT_TRUE(among(kit->solvers, program)) << program;
        }
}

// Where two outputs part, or nothing when they are the same: a waveform's
// output runs to tens of megabytes, too much to print whole.
std::string where_they_part(const std::string& got, const std::string& wanted) {
    const auto [g, w] = std::mismatch(got.begin(), got.end(), wanted.begin(), wanted.end());
    if (g == got.end() && w == wanted.end()) return "";
    const auto at = g - got.begin();
    return "they part at byte " + std::to_string(at) + " of " + std::to_string(got.size()) + " and " +
           std::to_string(wanted.size()) + ": '" + got.substr(at, 40) + "' against '" + wanted.substr(at, 40) + "'";
}

// A plain rendering is a yardstick only while it does what its program does:
// the same output, the picture on the error stream too, on every benchmark
// input of the program's task.
TEST(Benchmarks, EachPlainRenderingPrintsWhatItsProgramPrints) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the Release build holds the renderings to their programs; sanitized, the inputs take minutes";
#endif
    for (const auto& [plain, program, task] : {std::tuple{"pieces-marks-plain", "pieces-marks", "pieces"},
                                               {"family-matrix-plain", "family-matrix", "family"},
                                               {"tiles-layered-plain", "tiles-layered", "tiles"},
                                               {"beams-descent-plain", "beams-descent", "beams"},
                                               {"tape-fast-plain", "tape-fast", "tape"},
                                               {"tone-nearest-plain", "tone-nearest", "tone"},
                                               {"word-tail-plain", "word-tail", "word"}})
        for (const suite::Benchmark& benchmark : suite::kit_named(task)->benchmarks) {
            SCOPED_TRACE(benchmark.name);
            const std::string input = input_of(benchmark);
            const auto yardstick = testing_suite::run_program(std::string(PLAIN_DIR) + "/" + plain, input);
            const auto original = testing_suite::run_program(program, input);
            EXPECT_EQ(where_they_part(yardstick.out, original.out), "");
            EXPECT_EQ(where_they_part(yardstick.err, original.err), "");
            EXPECT_EQ(yardstick.status, original.status);
        }
}

}  // namespace
