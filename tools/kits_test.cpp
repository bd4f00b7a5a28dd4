// Every kit's generator against its own validator, in every size class: each
// test it writes is valid, its canonical form is valid in the canonical
// layout, the solvers it leaves out are those the validator names, and one
// seed always gives the same tests. Every worked example is a valid test.
#include "tools/kits.hpp"
#include "kit/validation.hpp"
#include "testing/run_program.hpp"

#include <set>

namespace {

using suite::Kit;
using suite::Layout;
using suite::Size;

std::vector<suite::Test> tests_of(const Kit& kit, Size size, std::uint64_t seed, int count) {
    std::vector<suite::Test> list;
    for (int run = 1; run <= count; ++run) {
        suite::Random random(suite::run_seed(seed, run));
        list.push_back(kit.generate(random, size));
    }
    return list;
}

// The test's input, from its writer when it names one.
std::string input_of(const suite::Test& test) {
    if (!test.writer) return test.input;
    const auto run = testing_suite::run_program(test.writer->program, "", test.writer->args);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

struct KitSize {
    const Kit* kit;
    Size size;
};

void PrintTo(const KitSize& p, std::ostream* os) { *os << p.kit->task << " " << suite::size_name(p.size); }

std::vector<KitSize> every_kit_and_size() {
    std::vector<KitSize> all;
    for (const Kit* kit : suite::kits())
        for (Size size : {Size::small, Size::medium, Size::large}) all.push_back({kit, size});
    return all;
}

class Generated : public ::testing::TestWithParam<KitSize> {};

TEST_P(Generated, TestsAreValidAndCanonicalFormsStrictlyValid) {
    const auto [kit, size] = GetParam();
    // Large tests are few: they take the longest to write and to check.
    const int count = size == Size::large ? 10 : size == Size::medium ? 60 : 300;
    for (const suite::Test& test : tests_of(*kit, size, 11, count)) {
        const std::string input = input_of(test);
        SCOPED_TRACE(testing_suite::escaped(input.substr(0, 300)));
        const suite::Verdict verdict = suite::validate(*kit, input, Layout::any_whitespace);
        ASSERT_EQ(suite::verdict_line("-", verdict).substr(0, 5), "-: ok") << suite::verdict_line("-", verdict);
        EXPECT_EQ(suite::refusing_solvers(verdict), test.excluded);
        const std::string canonical = suite::canonical(*kit, input);
        EXPECT_EQ(suite::verdict_line("-", suite::validate(*kit, canonical, Layout::canonical)),
                  suite::verdict_line("-", verdict));
        EXPECT_EQ(suite::canonical(*kit, canonical), canonical);
    }
}

TEST_P(Generated, OneSeedGivesTheSameTests) {
    const auto [kit, size] = GetParam();
    const auto first = tests_of(*kit, size, 5, 20), again = tests_of(*kit, size, 5, 20);
    const auto other = tests_of(*kit, size, 6, 20);
    std::set<std::string> distinct;
    auto key = [](const suite::Test& test) {
        return test.input + (test.writer ? "|" + testing::PrintToString(test.writer->args) : "");
    };
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(key(first[k]), key(again[k]));
        distinct.insert(key(first[k]));
        distinct.insert(key(other[k]));
    }
    EXPECT_GT(distinct.size(), 20u) << "another seed gives other tests";
}

INSTANTIATE_TEST_SUITE_P(Kits, Generated, ::testing::ValuesIn(every_kit_and_size()), [](const auto& info) {
    return std::string(info.param.kit->task) + "_" + std::string(suite::size_name(info.param.size));
});

TEST(Examples, AreValidInBothLayouts) {
    for (const Kit* kit : suite::kits()) {
        EXPECT_FALSE(kit->examples.empty()) << kit->task;
        for (const std::string& example : kit->examples)
            for (Layout layout : {Layout::any_whitespace, Layout::canonical})
                EXPECT_EQ(suite::verdict_line("-", suite::validate(*kit, example, layout)), "-: ok")
                    << kit->task << ": " << testing_suite::escaped(example);
    }
}

}  // namespace
