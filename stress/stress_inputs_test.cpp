// The generated inputs stay within each task's constraints, in every size
// class, and one seed always gives the same inputs.

#include "stress/task.hpp"
#include "stress/tiles_instance.hpp"
#include "testing/run_program.hpp"

#include <climits>
#include <set>
#include <sstream>

namespace {

using namespace stress;

// Draws inputs from each task's generator and parses them again with checkers written separately
// from the generators. A checker returns an empty string or a short word for the first broken
// constraint, and the parameterised tests run it for every pairing of task and size. The same
// tests compare repeated draws from one seed with draws from another. A last test counts kinds of
// tile instances, since valid inputs that were all alike would leave parts of the tile rule
// unused.
constexpr int generated = 300;

// Reproduces the inputs of runs 1 to count under a seed. Each run gets its own generator from
// run_seed, so run 7 can be rebuilt without drawing runs 1 to 6 first.
std::vector<Test> tests_of(const Task& task, Size size, std::uint64_t seed, int count) {
    std::vector<Test> list;
    for (int run = 1; run <= count; ++run) {
        Random random(run_seed(seed, run));
        list.push_back(task.generate(random, size));
    }
    return list;
}

// Reads into a wider type and then checks the int range, so 2147483648 is refused although it fits
// a long long.
bool read_int(std::istream& in, long long& value) {
    return static_cast<bool>(in >> value) && value >= INT_MIN && value <= INT_MAX;
}

// Trailing white space is allowed; one further word is not.
bool at_end(std::istream& in) {
    std::string rest;
    return !(in >> rest);
}

// Each checker returns an empty string for an input within the constraints, else what is wrong.
std::string beams_fault(const Test& test, Size size) {
    std::istringstream in(test.input);
    long long n, m, value;
    if (!read_int(in, n) || !read_int(in, m) || n < 0 || m < 0) return "sizes";
    // Allows up to 5 by 4 or 4 by 5, but not 5 by 5.
    if (!((n <= 5 && m <= 4) || (m == 5 && n <= 4))) return "grid shape";
    if (n * m > (size == Size::small ? 9 : size == Size::medium ? 14 : 20)) return "too many dots";
    // After the two sizes come n * m cell values and two more integers.
    for (long long k = 0; k < n * m + 2; ++k)
        if (!read_int(in, value)) return "values";
    return at_end(in) ? "" : "extra text";
}

// Reading single characters skips white space, so digits may be packed or spaced; only their
// number and range count. Board cells are 0 to 3, and each piece has nine cells from 0 to 4.
std::string pieces_fault(const Test& test, Size) {
    std::istringstream in(test.input);
    long long n, m, q;
    char c;
    if (!read_int(in, n) || !read_int(in, m) || n < 0 || m < 0) return "sizes";
    for (long long k = 0; k < n * m; ++k)
        if (!(in >> c) || c < '0' || c > '3') return "board";
    if (!read_int(in, q) || q < 0) return "piece count";
    for (long long k = 0; k < 9 * q; ++k)
        if (!(in >> c) || c < '0' || c > '4') return "piece";
    return at_end(in) ? "" : "extra text";
}

std::string tape_fault(const Test& test, Size) {
    std::istringstream in(test.input);
    long long length;
    std::string line;
    if (!read_int(in, length) || length < 0) return "length";
    in >> std::ws;
    std::getline(in, line);
    // This must come before the substr below, which would quietly return a shorter text if the
    // length ran past the line.
    if (static_cast<std::size_t>(length) > line.size()) return "length beyond the line";
    const std::string used = line.substr(0, static_cast<std::size_t>(length));
    // For an empty line, line[0] is the terminating null character, which is not among the
    // commands, so the line is refused.
    if (std::string("+,-.<>[]").find(line[0]) == std::string::npos) return "first character";
    int open = 0;
    // Only the counted prefix is checked, and brackets may stay open at its end, because the
    // generator may cut the script anywhere. For example, length 3 of "+[-]" leaves "+[-", which
    // passes.
    for (char c : used)
        if ((open += c == '[' ? 1 : c == ']' ? -1 : 0) < 0) return "unopened ]";
    return "";
}

std::string family_fault(const Test& test, Size) {
    std::istringstream in(test.input);
    long long n, m, k, x;
    if (!read_int(in, n) || !read_int(in, m) || n < 0 || m < 0) return "sizes";
    for (long long i = 0; i < n; ++i) {
        if (!read_int(in, k) || k < 0) return "count";
        std::set<long long> members;
        // The insert fails for a repeated member, so one condition covers range and duplicates.
        for (long long j = 0; j < k; ++j)
            if (!read_int(in, x) || x < 1 || x > m || !members.insert(x).second) return "member";
    }
    const bool without_graph = test.excluded == std::vector<std::string>{"family-components"};
    // The exclusion must match the size exactly: 1015 sets must exclude nothing, and 1016 must
    // exclude family-components and no other solver.
    if (without_graph != (n > 1015) || (!without_graph && !test.excluded.empty())) return "exclusions";
    return at_end(in) ? "" : "extra text";
}

std::string tone_fault(const Test& test, Size size) {
    std::istringstream in(test.input);
    char wave;
    long long f, start, end;
    if (!(in >> wave) || std::string("QSTW").find(wave) == std::string::npos) return "wave";
    if (!read_int(in, f) || !read_int(in, start) || !read_int(in, end)) return "numbers";
    // The bound is on the difference of the ends, which are held as long long so that subtracting
    // two int values cannot overflow.
    if (end - start > (size == Size::small ? 40 : size == Size::medium ? 400 : 20000)) return "too many samples";
    return at_end(in) ? "" : "extra text";
}

// Own instances are read back; tiles-maker runs on its arguments, and must
// finish with an instance within the limits whose letter totals agree.
std::string tiles_fault(const Test& test, Size) {
    std::string text = test.input;
    // When there are arguments, the instance is what tiles-maker prints, so test.input is replaced
    // before parsing.
    if (!test.maker_args.empty()) {
        const auto run = testing_suite::run_program("tiles-maker", "", test.maker_args);
        if (run.status != 0) return "tiles-maker fails";
        text = run.out;
    }
    const auto instance = read_instance(text);
    if (!instance) return "instance";
    // Equal totals are required only of tiles-maker. The generator's own instances may be unequal,
    // and the mix test below relies on that.
    if (!test.maker_args.empty() && instance->total(0) != instance->total(1)) return "tiles-maker totals";
    return "";
}

// Pairs a task name with its checker. All checkers share one signature, and those that don't
// depend on the size ignore it.
struct Checked {
    std::string task;
    std::string (*fault)(const Test&, Size);
};

class GeneratedInputs : public ::testing::TestWithParam<std::tuple<Checked, Size>> {};

TEST_P(GeneratedInputs, StayWithinTheConstraints) {
    const auto& [checked, size] = GetParam();
    // Large inputs are few: they take the longest to write and to check.
    const int count = size == Size::large ? 20 : generated;
    // The assertion ends the test at the first faulty input and shows at most 2000 characters of
    // it, escaped so that control characters are visible.
    for (const auto& test : tests_of(*task_named(checked.task), size, 11, count))
        ASSERT_EQ(checked.fault(test, size), "") << testing_suite::escaped(test.input.substr(0, 2000));
}

TEST_P(GeneratedInputs, OneSeedGivesTheSameInputs) {
    const auto& [checked, size] = GetParam();
    const Task& task = *task_named(checked.task);
    const auto first = tests_of(task, size, 5, 20), again = tests_of(task, size, 5, 20),
               other = tests_of(task, size, 6, 20);
    std::set<std::string> distinct;
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(first[k].input, again[k].input);
        EXPECT_EQ(first[k].maker_args, again[k].maker_args);
        // The key joins the input and the arguments, so two tests that differ only in their
        // arguments count as distinct.
        distinct.insert(first[k].input + "|" + testing::PrintToString(first[k].maker_args));
        distinct.insert(other[k].input + "|" + testing::PrintToString(other[k].maker_args));
    }
    // Each seed gives 20 tests. If seed 6 merely repeated seed 5, the set could hold no more than
    // 20 entries, so a larger set proves that the seed has an effect.
    EXPECT_GT(distinct.size(), 20u) << "another seed gives other inputs";
}

// Combines six tasks with three sizes into 18 instances, named like tiles_small. A new task needs
// a checker and an entry here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Tasks, GeneratedInputs,
    ::testing::Combine(::testing::Values(Checked{"tiles", tiles_fault}, Checked{"beams", beams_fault},
                                         Checked{"pieces", pieces_fault}, Checked{"tape", tape_fault},
                                         Checked{"family", family_fault}, Checked{"tone", tone_fault}),
                       ::testing::Values(Size::small, Size::medium, Size::large)),
    [](const auto& info) {
        return std::get<0>(info.param).task + "_" + std::string(size_name(std::get<1>(info.param)));
    });

// The mix the agreement rules need: solvable instances, numbered-0 tiles and unequal letter totals.
TEST(GeneratedTiles, MixInstancesTheRulesTellApart) {
    int maker = 0, zero_tile = 0, unequal = 0;
    for (const auto& test : tests_of(*task_named("tiles"), Size::small, 3, generated)) {
        if (!test.maker_args.empty()) {
            ++maker;
            // Instances from tiles-maker are counted but not generated here, so the two counts
            // below cover only the generator's own instances.
            continue;
        }
        const auto instance = read_instance(test.input);
        ASSERT_TRUE(instance);
        unequal += instance->total(0) != instance->total(1);
        bool zero = false;
        for (const auto& row : instance->cells)
            for (const Cell& cell : row) zero |= cell.tile() && cell.number == 0;
        // Adds one per instance, however many tiles numbered 0 it has.
        zero_tile += zero;
    }
    // Of 300 tests, more than 75 must use tiles-maker, more than 30 must have a tile numbered 0
    // and more than 15 must have unequal totals. The seed is fixed, so the counts change only when
    // the generator or its random source does.
    EXPECT_GT(maker, generated / 4);
    EXPECT_GT(zero_tile, generated / 10);
    EXPECT_GT(unequal, generated / 20);
}

}  // namespace
