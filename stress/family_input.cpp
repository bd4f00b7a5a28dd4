/*
 * Builds one random input for the set family task: a line with the set count and the element count
 * m, then for each set its size and its members from 1 to m. The family is kept in memory while
 * the text grows, because a new set may be derived from one already made.
 */
#include "stress/task.hpp"

#include <algorithm>

namespace stress {

namespace {

int most_sets(Size size) { return size == Size::small ? 8 : size == Size::medium ? 80 : 1500; }
int most_elements(Size size) { return size == Size::small ? 6 : size == Size::medium ? 30 : 40; }

// The graph solver has room for this many sets.
constexpr int components_limit = 1015;

using Set = std::vector<int>;

Set random_set(Random& random, int m) {
    Set set;
    // Drawn once per set, so some sets come out sparse and others dense.
    const int fill = static_cast<int>(random.between(0, 100));
    for (int x = 1; x <= m; ++x)
        if (random.chance(fill)) set.push_back(x);
    return set;
}

Set some_of(Random& random, const Set& set) {
    Set part;
    for (int x : set)
        if (random.chance(70)) part.push_back(x);
    return part;
}

// Members listed in a random order, as the solvers must not rely on any.
void shuffle(Random& random, Set& set) {
    // Position k - 1 trades with one from 0 to k - 1, itself included; a set of fewer than two
    // members draws nothing.
    for (std::size_t k = set.size(); k > 1; --k) std::swap(set[k - 1], set[random.between(0, k - 1)]);
}

// Sets made from earlier ones (equal, smaller, larger) give the family its containments.
Set next_set(Random& random, const std::vector<Set>& family, int m) {
    // Of the ten kinds, 0 is the empty set, 1 to 3 are random, 4 and 5 repeat an earlier set, 6
    // and 7 thin one out, and 8 and 9 extend one. With no earlier set, kinds 1 to 9 are random.
    const int kind = static_cast<int>(random.between(0, 9));
    if (family.empty() || kind < 4) return kind == 0 ? Set{} : random_set(random, m);
    const Set& earlier = family[random.between(0, family.size() - 1)];
    if (kind < 6) return earlier;
    if (kind < 8) return some_of(random, earlier);
    Set larger = earlier;
    for (int x : random_set(random, m))
        if (std::find(larger.begin(), larger.end(), x) == larger.end()) larger.push_back(x);
    return larger;
}

}  // namespace

Test family_test(Random& random, Size size) {
    const int n = static_cast<int>(random.between(0, most_sets(size)));
    const int m = static_cast<int>(random.between(0, most_elements(size)));
    std::vector<Set> family;
    std::string text = std::to_string(n) + " " + std::to_string(m) + "\n";
    for (int i = 0; i < n; ++i) {
        family.push_back(next_set(random, family, m));
        Set listed = family.back();
        shuffle(random, listed);
        text += std::to_string(listed.size());
        for (int x : listed) text += " " + std::to_string(x);
        text += "\n";
    }
    Test test{text, {}, {}};
    // Just the large size, with up to 1500 sets, can pass the limit; the other solvers still get
    // the input.
    if (n > components_limit) test.excluded.push_back("family-components");
    return test;
}

}  // namespace stress
