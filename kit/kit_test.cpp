// identical_outputs, the agreement rule of most tasks: which group of equal
// outputs is the reference, who is named against it, and from which line; and
// the seed of a ladder's rung.
#include "kit/kit.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Row {
    std::string name;
    std::vector<std::pair<std::string, std::string>> outs;  // program and standard output, in run order
    std::string finding;                                    // empty when they agree
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class IdenticalOutputs : public ::testing::TestWithParam<Row> {};

TEST_P(IdenticalOutputs, Finds) {
    std::vector<suite::Outcome> outcomes;
    for (const auto& [program, out] : GetParam().outs) outcomes.push_back({{out, "", 0}, program});
    EXPECT_EQ(suite::identical_outputs("", outcomes).value_or(""), GetParam().finding);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IdenticalOutputs,
    ::testing::ValuesIn(std::vector<Row>{
        Row{"none_ran", {}, ""},
        Row{"one_ran", {{"a", "7\n"}}, ""},
        Row{"all_same", {{"a", "1\n2\n"}, {"b", "1\n2\n"}, {"c", "1\n2\n"}}, ""},
        Row{"all_silent", {{"a", ""}, {"b", ""}}, ""},
        Row{"one_odd_out", {{"a", "7\n"}, {"b", "8\n"}, {"c", "7\n"}}, "b disagrees with a, c from output line 1"},
        Row{"odd_one_first", {{"a", "8\n"}, {"b", "7\n"}, {"c", "7\n"}}, "a disagrees with b, c from output line 1"},
        Row{"silent_one", {{"a", ""}, {"b", "7\n"}, {"c", "7\n"}}, "a disagrees with b, c from output line 1"},
        // On a tie the group of the first program is the reference.
        Row{"tie_of_two", {{"a", "8\n"}, {"b", "7\n"}}, "b disagrees with a from output line 1"},
        Row{"tie_of_pairs",
            {{"a", "7\n"}, {"b", "8\n"}, {"c", "8\n"}, {"d", "7\n"}},
            "b, c disagree with a, d from output line 1"},
        // The line is where the first odd program's output leaves the reference.
        Row{"third_line", {{"a", "1\n2\n3\n"}, {"b", "1\n2\n4\n"}}, "b disagrees with a from output line 3"},
        Row{"a_line_missing", {{"a", "1\n2\n3\n"}, {"b", "1\n2\n"}}, "b disagrees with a from output line 3"},
        Row{"final_line_break_only", {{"a", "0 +"}, {"b", "0 +\n"}}, "b disagrees with a from output line 1"},
        Row{"line_of_the_first_odd_group",
            {{"a", "1\n2\n3\n"}, {"b", "1\n2\n3\n"}, {"c", "1\n9\n3\n"}, {"d", "1\n2\n9\n"}},
            "c, d disagree with a, b from output line 2"},
        Row{"reference_not_first",
            {{"a", "1\n2\n9\n"}, {"b", "1\n2\n3\n"}, {"c", "1\n2\n3\n"}},
            "a disagrees with b, c from output line 3"},
    }),
    [](const auto& info) { return info.param.name; });

// A rung's bytes are kept by the ladder's name and size in suite-bench's cache,
// so its seed must stay FNV-1a of the name, mixed with the size by run_seed:
// the hashes here are the published FNV-1a 64-bit values of these names.
TEST(LadderRandom, SeedsFromTheFnv1aHashOfTheNameAndTheSize) {
    const std::vector<std::pair<std::string, std::uint64_t>> hashes = {
        {"", 0xcbf29ce484222325ULL}, {"a", 0xaf63dc4c8601ec8cULL}, {"foobar", 0x85944171f73967e8ULL}};
    for (const auto& [name, hash] : hashes)
        for (std::int64_t size : {0, 1, 1000015}) {
            suite::Random expected(suite::run_seed(hash, size));
            EXPECT_EQ(suite::ladder_random(suite::Ladder{.name = name}, size).next(), expected.next())
                << '"' << name << "\" " << size;
        }
}

}  // namespace
