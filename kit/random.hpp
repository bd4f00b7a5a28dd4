#pragma once
// The kits' random source: a fixed algorithm with fixed integer
// mappings, so that one seed gives the same inputs on every build and library.

#include <cstdint>
#include <string>
#include <vector>

namespace suite {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform in lo..hi inclusive; needs lo <= hi.
    std::int64_t between(std::int64_t lo, std::int64_t hi);
    // True with the given chance in percent.
    bool chance(int percent) { return between(0, 99) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<std::int64_t>(items.size()) - 1))];
    }

private:
    std::uint64_t state_;
};

// The seed of one run: every run's input depends only on the run's seed and
// number, so any run can be repeated alone.
std::uint64_t run_seed(std::uint64_t seed, std::int64_t run);

}  // namespace suite
