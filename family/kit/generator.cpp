// The set family generator: random sets mixed with sets made from earlier ones, in a varied layout now and then.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "family/kit/kit.hpp"
#include "kit/whitespace.hpp"

namespace family::kit {

namespace {

int most_sets(suite::Size size) { return size == suite::Size::small ? 8 : size == suite::Size::medium ? 80 : 1500; }
int most_elements(suite::Size size) { return size == suite::Size::small ? 6 : size == suite::Size::medium ? 30 : 40; }

using Set = std::vector<int>;

bool holds(const Set& set, int x) { return std::find(set.begin(), set.end(), x) != set.end(); }

// Any density from empty to full.
Set random_set(suite::Random& random, int m) {
    Set set;
    const int fill = static_cast<int>(random.between(0, 100));
    for (int x = 1; x <= m; ++x)
        if (random.chance(fill)) set.push_back(x);
    return set;
}

Set some_of(suite::Random& random, const Set& set) {
    Set part;
    for (int x : set)
        if (random.chance(70)) part.push_back(x);
    return part;
}

Set larger_than(suite::Random& random, const Set& set, int m) {
    Set larger = set;
    for (int x : random_set(random, m))
        if (!holds(larger, x)) larger.push_back(x);
    return larger;
}

// One element more or one less: the nearest a set comes to another without equalling it.
Set one_off(suite::Random& random, const Set& set, int m) {
    if (m == 0) return set;
    const int x = static_cast<int>(random.between(1, m));
    Set changed;
    for (int y : set)
        if (y != x) changed.push_back(y);
    if (changed.size() == set.size()) changed.push_back(x);
    return changed;
}

// Sets made from earlier ones (equal, smaller, larger, one element apart)
// give the family its containments, equal groups and near misses.
Set next_set(suite::Random& random, const std::vector<Set>& family, int m) {
    const int kind = static_cast<int>(random.between(0, 10));
    if (family.empty() || kind < 4) return kind == 0 ? Set{} : random_set(random, m);
    const Set& earlier = family[random.between(0, static_cast<std::int64_t>(family.size()) - 1)];
    if (kind < 6) return earlier;
    if (kind < 8) return some_of(random, earlier);
    if (kind < 9) return larger_than(random, earlier, m);
    return one_off(random, earlier, m);
}

// Members listed in a random order, as the solvers must not rely on any.
void shuffle(suite::Random& random, Set& set) {
    for (std::size_t k = set.size(); k > 1; --k)
        std::swap(set[k - 1], set[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(k) - 1))]);
}

}  // namespace

suite::Test generate(suite::Random& random, suite::Size size) {
    const int n = static_cast<int>(random.between(0, most_sets(size)));
    const int m = static_cast<int>(random.between(0, most_elements(size)));
    // One test in ten in a varied layout, the others in the canonical one.
    const bool scatter = random.chance(10);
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
    suite::Test test{scatter ? suite::scattered(random, text) : text, {}, {}};
    if (n > components_limit) test.excluded.push_back(roster().name_of(Role::components));
    return test;
}

}  // namespace family::kit
