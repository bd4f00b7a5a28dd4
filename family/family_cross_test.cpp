// The four solvers against the answer's definition, computed here on the
// kit's generated families (distinct members in 1 to m, any layout).
#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "family/kit/kit.hpp"
#include "kit/validation.hpp"
#include "testing/run_program.hpp"

namespace {

using suite::Size;

// Each set as a bit mask over the elements 1 to m (m <= 40 in generated tests).
using Mask = std::uint64_t;

// The sets of a generated test, read here with the test's own reading.
std::vector<Mask> sets_of(const std::string& input) {
    std::istringstream in(input);
    int n = 0, m = 0;
    in >> n >> m;
    std::vector<Mask> sets;
    for (int i = 0; i < n; ++i) {
        int k = 0;
        in >> k;
        Mask set = 0;
        for (int read = 0; read < k; ++read) {
            int x = 0;
            in >> x;
            set |= Mask{1} << (x - 1);
        }
        sets.push_back(set);
    }
    EXPECT_TRUE(in) << "a generated test the reading here fails on";
    return sets;
}

// Set i is listed unless some other set j is a subset of it that differs
// from it or has a lower number.
std::string definition(const std::vector<Mask>& sets) {
    std::string out;
    const int n = static_cast<int>(sets.size());
    for (int i = 0; i < n; ++i) {
        bool listed = true;
        for (int j = 0; j < n; ++j)
            if (j != i && (sets[j] & ~sets[i]) == 0 && (sets[j] != sets[i] || j < i)) listed = false;
        if (listed) out += std::to_string(i) + "\n";
    }
    return out;
}

bool excluded(const suite::Test& test, const std::string& program) {
    for (const std::string& name : test.excluded)
        if (name == program) return true;
    return false;
}

void expect_all_agree(Size size, std::uint64_t seed, int tests) {
    for (int run = 1; run <= tests; ++run) {
        suite::Random random(suite::run_seed(seed, run));
        const suite::Test test = family::kit::generate(random, size);
        const std::string expected = definition(sets_of(test.input));
        for (const std::string& program : family::kit::roster().names()) {
            if (excluded(test, program)) continue;
            const auto run_result = testing_suite::run_program(program, test.input);
            ASSERT_EQ(run_result.out, expected) << program << " on\n" << testing_suite::escaped(test.input);
            ASSERT_EQ(run_result.err, "") << program;
            ASSERT_EQ(run_result.status, 0) << program;
        }
    }
}

TEST(FamilyCross, SmallFamilies) { expect_all_agree(Size::small, 1, 150); }

TEST(FamilyCross, MediumFamilies) { expect_all_agree(Size::medium, 2, 30); }

// Up to 1500 sets over 40 elements; family-components sits out those above its limit.
TEST(FamilyCross, LargeFamilies) { expect_all_agree(Size::large, 3, 10); }

// What the checks above rely on the generator for: equal sets, sets one
// element apart, empty sets and scattered layouts among the small families;
// large families both above and within family-components' limit.
TEST(FamilyCross, GeneratedFamiliesMixWhatTheChecksNeed) {
    int equal = 0, one_apart = 0, empty = 0, scattered = 0;
    for (int run = 1; run <= 300; ++run) {
        suite::Random random(suite::run_seed(4, run));
        const suite::Test test = family::kit::generate(random, Size::small);
        const std::vector<Mask> sets = sets_of(test.input);
        bool has_equal = false, has_one_apart = false;
        for (std::size_t i = 0; i < sets.size(); ++i)
            for (std::size_t j = 0; j < sets.size(); ++j) {
                has_equal = has_equal || (i != j && sets[i] == sets[j]);
                has_one_apart = has_one_apart ||
                                ((sets[i] & ~sets[j]) == 0 && std::popcount(sets[j]) == std::popcount(sets[i]) + 1);
            }
        equal += has_equal;
        one_apart += has_one_apart;
        empty += std::find(sets.begin(), sets.end(), Mask{0}) != sets.end();
        scattered += suite::canonical(family::kit::record(), test.input) != test.input;
    }
    EXPECT_GT(equal, 30);
    EXPECT_GT(one_apart, 30);
    EXPECT_GT(empty, 30);
    EXPECT_GT(scattered, 10);
    int above_limit = 0;
    for (int run = 1; run <= 20; ++run) {
        suite::Random random(suite::run_seed(4, run));
        above_limit += !family::kit::generate(random, Size::large).excluded.empty();
    }
    EXPECT_GT(above_limit, 0);
    EXPECT_LT(above_limit, 20);
}

// Set i holds 1 to i + 1 (rising) or 1 to n - i (falling): n nested sets, so
// the searches of family-components go n deep.
std::string chain(int n, bool rising) {
    std::string out = std::to_string(n) + " " + std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) {
        const int size = rising ? i + 1 : n - i;
        out += std::to_string(size);
        for (int x = 1; x <= size; ++x) out += " " + std::to_string(x);
        out += "\n";
    }
    return out;
}

TEST(FamilyCross, LongestRisingChain) {
    for (const std::string& program : family::kit::roster().names()) {
        const auto run = testing_suite::run_program(program, chain(family::kit::components_limit, true));
        EXPECT_EQ(run.out, "0\n") << program;
        EXPECT_EQ(run.status, 0) << program;
    }
}

// The container solvers would copy sets about n * n / 2 times here.
TEST(FamilyCross, LongestFallingChain) {
    for (const std::string& program :
         family::kit::roster().names_with(family::kit::roles_of(family::kit::Pair::counting))) {
        const auto run = testing_suite::run_program(program, chain(family::kit::components_limit, false));
        EXPECT_EQ(run.out, "1014\n") << program;
        EXPECT_EQ(run.status, 0) << program;
    }
}

}  // namespace
