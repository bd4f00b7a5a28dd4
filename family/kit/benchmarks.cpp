// The set family task's benchmark inputs: 1000 random sets, 1000 equal sets,
// and a chain of nested sets as many as family-components takes.
#include <string>
#include <utility>
#include <vector>

#include "family/kit/kit.hpp"

namespace family::kit {
namespace {

// Sets of 10 to 500 distinct elements of 1..1000, each a random draw.
void write_random(std::ostream& os) {
    suite::BenchmarkDraw draw(8);
    os << "1000 1000\n";
    std::vector<int> elements(1000);
    for (int e = 0; e < 1000; ++e) elements[e] = e + 1;
    for (int s = 0; s < 1000; ++s) {
        int k = draw.between(10, 500);
        for (int e = 0; e < k; ++e) std::swap(elements[e], elements[draw.between(e, 999)]);
        os << k;
        for (int e = 0; e < k; ++e) os << ' ' << elements[e];
        os << '\n';
    }
}

void write_equal(std::ostream& os) {
    os << "1000 1000\n";
    for (int s = 0; s < 1000; ++s) {
        os << 500;
        for (int e = 1; e <= 500; ++e) os << ' ' << e;
        os << '\n';
    }
}

// Set s holds 1..s+1; listed largest first, so every set contains all later
// ones. Its 1015 sets are fixed here, not taken from components_limit: the
// input's bytes stay as they are.
void write_chain(std::ostream& os) {
    os << "1015 1015\n";
    for (int s = 1015; s >= 1; --s) {
        os << s;
        for (int e = 1; e <= s; ++e) os << ' ' << e;
        os << '\n';
    }
}

}  // namespace

std::vector<suite::Benchmark> benchmarks() {
    return {
        {.name = "family-random-1000",
         .stresses = "1000 random sets of 10 to 500 members: the typical case",
         .write = write_random},
        {.name = "family-equal-1000",
         .stresses = "1000 equal sets of 500 members: one group of equals",
         .write = write_equal},
        {.name = "family-chain-1015",
         .stresses = "1015 nested sets, the most family-components takes: every pair contained one in the other",
         .write = write_chain},
    };
}

}  // namespace family::kit
