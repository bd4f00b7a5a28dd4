// Every kit's generator against its own validator, in every size class: each
// test it writes is valid, its canonical form is valid in the canonical
// layout, the solvers it leaves out are those the validator names, and one
// seed always gives the same tests. Every worked example is a valid test.
// Every kit's size ladders time its own solvers on six or more growing sizes,
// each rung a valid test that none of them refuses, the same bytes each time.
#include "tools/kits.hpp"
#include "testing/generated_tests.hpp"
#include "kit/validation.hpp"
#include "testing/run_program.hpp"
#include "testing/scratch.hpp"

#include <algorithm>
#include <cstdint>
#include <regex>
#include <set>
#include <sstream>

namespace {

using suite::Kit;
using suite::Layout;
using suite::Size;

using testing_suite::input_of;
using testing_suite::tests_of;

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

// A rung as suite-bench --scaling writes it.
std::string rung(const suite::Ladder& ladder, std::int64_t size) {
    suite::Random random = suite::ladder_random(ladder, size);
    std::ostringstream out;
    ladder.write(random, size, out);
    return out.str();
}

class Ladders : public ::testing::TestWithParam<const Kit*> {};

TEST_P(Ladders, TimeTheKitsSolversOnSixOrMoreGrowingSizes) {
    const Kit& kit = *GetParam();
    EXPECT_FALSE(kit.ladders.empty());
    for (const suite::Ladder& ladder : kit.ladders) {
        SCOPED_TRACE(ladder.name);
        EXPECT_TRUE(ladder.name.starts_with(std::string(kit.task) + "-"));
        EXPECT_FALSE(ladder.parameter.empty());
        EXPECT_GE(ladder.sizes.size(), 6u);
        EXPECT_GT(ladder.sizes.front(), 0);
        EXPECT_EQ(std::adjacent_find(ladder.sizes.begin(), ladder.sizes.end(), std::greater_equal<>()),
                  ladder.sizes.end())
            << "sizes not increasing";
        EXPECT_TRUE(ladder.write);
        EXPECT_FALSE(ladder.growth.empty());
        std::set<std::string> timed;
        for (const suite::Growth& growth : ladder.growth) {
            EXPECT_NE(std::find(kit.solvers.begin(), kit.solvers.end(), growth.program), kit.solvers.end())
                << growth.program << " is not a solver";
            EXPECT_TRUE(timed.insert(growth.program).second) << growth.program << " listed twice";
            EXPECT_GT(growth.exponent, 0) << growth.program;
            EXPECT_FALSE(growth.reason.empty()) << growth.program;
        }
    }
}

// Validators read about 100 MB a second: a rung of up to this many bytes is
// read in full at a few tens of milliseconds.
constexpr std::size_t cheap_to_read = 2 << 20;

// Rungs are read in full from the smallest while they stay cheap; past that,
// the largest only by its first line, where every task states its sizes: a
// size beyond a limit is found there, and the rest reads as cut short.
TEST_P(Ladders, RungsAreValidTestsThatNoTimedProgramRefuses) {
    const Kit& kit = *GetParam();
    for (const suite::Ladder& ladder : kit.ladders) {
        std::size_t read = 0;
        for (; read < ladder.sizes.size(); ++read) {
            SCOPED_TRACE(ladder.name + " " + std::to_string(ladder.sizes[read]));
            const std::string text = rung(ladder, ladder.sizes[read]);
            if (text.size() > cheap_to_read) break;
            const suite::Verdict verdict = suite::validate(kit, text, Layout::canonical);
            ASSERT_EQ(suite::verdict_line("-", verdict).substr(0, 5), "-: ok") << suite::verdict_line("-", verdict);
            for (const std::string& refusing : suite::refusing_solvers(verdict))
                for (const suite::Growth& growth : ladder.growth) EXPECT_NE(refusing, growth.program);
        }
        if (read == ladder.sizes.size()) continue;
        SCOPED_TRACE(ladder.name + " " + std::to_string(ladder.sizes.back()));
        const std::string text = rung(ladder, ladder.sizes.back());
        const suite::Verdict verdict = suite::validate(kit, text.substr(0, text.find('\n') + 1), Layout::canonical);
        EXPECT_FALSE(verdict.violation && verdict.violation->place.line == 1) << suite::verdict_line("-", verdict);
    }
}

TEST_P(Ladders, OneSizeGivesTheSameBytes) {
    for (const suite::Ladder& ladder : GetParam()->ladders) {
        ASSERT_FALSE(ladder.sizes.empty()) << ladder.name;
        EXPECT_EQ(rung(ladder, ladder.sizes[0]), rung(ladder, ladder.sizes[0])) << ladder.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kits, Ladders, ::testing::ValuesIn(suite::kits()),
                         [](const auto& info) { return std::string(info.param->task); });

// The task list is written once, in the kit list: the build's list of task
// folders and the lint's header filter are held to it here.
TEST(TaskList, IsTheKitList) {
    std::vector<std::string> tasks;
    for (const Kit* kit : suite::kits()) tasks.emplace_back(kit->task);
    EXPECT_EQ(suite::joined(tasks), std::regex_replace(SUITE_TASKS, std::regex(" "), ", "));
    const std::string tidy = testing_suite::read_file(std::string(SUITE_SOURCE_DIR) + "/.clang-tidy");
    std::smatch folders;
    ASSERT_TRUE(std::regex_search(tidy, folders, std::regex(R"(HeaderFilterRegex: .*/\(([a-z|]+)\)/)")));
    for (const std::string& task : tasks)
        EXPECT_NE(("|" + folders[1].str() + "|").find("|" + task + "|"), std::string::npos) << task;
}

}  // namespace
