// Every kit's generator against its own validator, in every size class: each
// test it writes is valid, its canonical form is valid in the canonical
// layout, the solvers it leaves out are those the validator names, and one
// seed always gives the same tests. Every worked example is a valid test.
#include "tools/kits.hpp"
#include "testing/generated_tests.hpp"
#include "kit/validation.hpp"
#include "testing/run_program.hpp"
#include "testing/scratch.hpp"

#include <regex>
#include <set>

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
