// testlib's random source: seeds of known command lines and their first draws.
#include "tiles/testlib/random_source.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::uint64_t seed_of(std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>("tiles-maker")};
    for (auto& a : args) argv.push_back(a.data());
    return tiles::command_line_seed(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(MakerSeed, KnownSeeds) {
    EXPECT_EQ(seed_of({}), 165151356488275u);
    EXPECT_EQ(seed_of({""}), 165153648752267u);  // an empty argument still counts
    EXPECT_EQ(seed_of({"a"}), 86152843371515u);
    EXPECT_EQ(seed_of({"\xff"}), 86157138338713u);  // bytes from 0x80 count as negative chars
    EXPECT_EQ(random_t().next(1LL << 40), random_t(seed_of({})).next(1LL << 40));
}

TEST(MakerSeed, ArgumentBoundariesCount) {
    EXPECT_NE(seed_of({"ab"}), seed_of({"a", "b"}));
    EXPECT_NE(seed_of({"", "a"}), seed_of({"a"}));
}

TEST(MakerRandomSource, DrawsOfAnEmptyCommandLine) {
    random_t rnd(seed_of({}));
    EXPECT_EQ(rnd.next(1, 40), 2);
    EXPECT_EQ(rnd.next(1, 40), 15);
    EXPECT_EQ(rnd.next(0, 2 * 15), 28);
}

// The int form hands the whole range to next(long long), so the widest one
// neither overflows nor leaves its bounds.
TEST(MakerRandomSource, WidestIntRange) {
    random_t rnd(12345);
    for (int i = 0; i < 1000; ++i) {
        const long long wide = rnd.next(INT32_MIN, INT32_MAX);
        EXPECT_GE(wide, INT32_MIN);
        EXPECT_LE(wide, INT32_MAX);
    }
    EXPECT_EQ(rnd.next(7, 7), 7);
}
