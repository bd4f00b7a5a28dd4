#pragma once
// The kits' random sources, the generators' and the benchmarks': fixed
// algorithms with fixed integer mappings, so that one seed gives the same
// inputs on every build and library.

#include <cstdint>
#include <random>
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

// The draw of the kits' benchmark inputs. The inputs were first made with it
// and the bench's cache keeps them by name, so what it draws from a seed must
// never change: std::mt19937_64 is fixed by the standard, and so is this plain
// remainder mapping, uneven as it is (the generators use Random instead).
class BenchmarkDraw {
public:
    explicit BenchmarkDraw(std::uint64_t seed) : engine_(seed) {}

    // In from..to inclusive; needs from <= to.
    int between(int from, int to);

private:
    std::mt19937_64 engine_;
};

// The seed of one run: every run's input depends only on the run's seed and
// number, so any run can be repeated alone.
std::uint64_t run_seed(std::uint64_t seed, std::int64_t run);

}  // namespace suite
