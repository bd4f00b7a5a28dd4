// The four solvers against the answer's definition, computed here on
// generated families within the constraints (distinct members in 1 to m).
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "testing/run_program.hpp"

namespace {

const std::vector<std::string> solvers = {"family-matrix", "family-components", "family-ordered", "family-hashed"};

// Each set as a bit mask over the elements 1 to m (m <= 32).
struct generated_family {
    int m = 0;
    std::vector<std::uint32_t> sets;
};

int below(std::mt19937& rng, int bound) { return static_cast<int>(rng() % static_cast<unsigned>(bound)); }

std::uint32_t random_set(std::mt19937& rng, int m) {
    const int density = below(rng, 4);  // from empty-ish to full-ish
    std::uint32_t set = 0;
    for (int e = 0; e < m; ++e)
        if (below(rng, 4) < density) set |= 1u << e;
    return set;
}

// Random sets mixed with copies of earlier sets, empty sets, and earlier sets
// with one element more or less, so equal groups, chains and overlaps all occur.
generated_family generate(std::mt19937& rng, int max_n, int max_m) {
    generated_family f;
    f.m = below(rng, max_m + 1);
    const int n = below(rng, max_n + 1);
    for (int i = 0; i < n; ++i) {
        const int style = f.sets.empty() ? 0 : below(rng, 5);
        std::uint32_t set = random_set(rng, f.m);
        if (style == 1) set = f.sets[below(rng, i)];
        if (style == 2) set = 0;
        if (style >= 3 && f.m > 0) set = f.sets[below(rng, i)] ^ (1u << below(rng, f.m));
        f.sets.push_back(set);
    }
    return f;
}

// The members of each set listed in a random order.
std::string text(const generated_family& f, std::mt19937& rng) {
    std::string out = std::to_string(f.sets.size()) + " " + std::to_string(f.m) + "\n";
    for (std::uint32_t set : f.sets) {
        std::vector<int> members;
        for (int e = 0; e < f.m; ++e)
            if (set >> e & 1) members.push_back(e + 1);
        std::shuffle(members.begin(), members.end(), rng);
        out += std::to_string(members.size());
        for (int x : members) out += " " + std::to_string(x);
        out += "\n";
    }
    return out;
}

// Set i is listed unless some other set j is a subset of it that differs
// from it or has a lower number.
std::string definition(const generated_family& f) {
    std::string out;
    const int n = static_cast<int>(f.sets.size());
    for (int i = 0; i < n; ++i) {
        bool listed = true;
        for (int j = 0; j < n; ++j)
            if (j != i && (f.sets[j] & ~f.sets[i]) == 0 && (f.sets[j] != f.sets[i] || j < i)) listed = false;
        if (listed) out += std::to_string(i) + "\n";
    }
    return out;
}

void expect_all_agree(unsigned seed, int families, int max_n, int max_m) {
    std::mt19937 rng(seed);
    for (int k = 0; k < families; ++k) {
        const generated_family f = generate(rng, max_n, max_m);
        const std::string input = text(f, rng);
        const std::string expected = definition(f);
        for (const std::string& program : solvers) {
            const auto run = testing_suite::run_program(program, input);
            ASSERT_EQ(run.out, expected) << program << " on\n" << input;
            ASSERT_EQ(run.err, "") << program;
            ASSERT_EQ(run.status, 0) << program;
        }
    }
}

TEST(FamilyCross, SmallFamilies) { expect_all_agree(1, 120, 7, 5); }

TEST(FamilyCross, MediumFamilies) { expect_all_agree(2, 25, 60, 12); }

TEST(FamilyCross, WideFamilies) { expect_all_agree(3, 10, 200, 32); }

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
    for (const std::string& program : solvers) {
        const auto run = testing_suite::run_program(program, chain(1015, true));
        EXPECT_EQ(run.out, "0\n") << program;
        EXPECT_EQ(run.status, 0) << program;
    }
}

// The container solvers would copy sets about n * n / 2 times here.
TEST(FamilyCross, LongestFallingChain) {
    for (const char* program : {"family-matrix", "family-components"}) {
        const auto run = testing_suite::run_program(program, chain(1015, false));
        EXPECT_EQ(run.out, "1014\n") << program;
        EXPECT_EQ(run.status, 0) << program;
    }
}

}  // namespace
