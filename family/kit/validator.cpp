// The set family validator: n and m, then each set's count and its distinct members in 1 to m, one set a line.
#include <cstdint>
#include <string>
#include <unordered_set>

#include "family/kit/kit.hpp"

namespace family::kit {

namespace {

std::string set_name(std::int64_t i) { return "set " + std::to_string(i); }

// Only the members of the current set are kept, so memory follows what is
// read, whatever n, m or the count claim.
void read_set(suite::Reader& in, std::int64_t i, std::int64_t m, std::unordered_set<std::int64_t>& members) {
    const std::string count_name = "the count of " + set_name(i);
    const std::int64_t k = in.integer_in(count_name, 0, INT32_MAX);
    // Distinct members in 1 to m are at most m.
    if (k > m) in.fail(count_name + " is " + std::to_string(k) + ", above m = " + std::to_string(m));
    members.clear();
    const std::string member_name = "a member of " + set_name(i);
    for (std::int64_t read = 0; read < k; ++read) {
        in.space();
        const std::int64_t x = in.integer(member_name);
        if (x < 1 || x > m)
            in.fail(set_name(i) + " has member " + std::to_string(x) + " outside 1 to " + std::to_string(m));
        if (!members.insert(x).second) in.fail(set_name(i) + " has member " + std::to_string(x) + " twice");
    }
    in.line_end();
}

}  // namespace

void read_test(suite::Reader& in) {
    const std::int64_t n = in.integer_in("n", 0, INT32_MAX);
    in.space();
    const std::int64_t m = in.integer_in("m", 0, INT32_MAX);
    in.line_end();
    if (n > components_limit)
        in.refused_by({roster().name_of(Role::components)},
                      std::to_string(n) + " sets, above its limit of " + std::to_string(components_limit));
    std::unordered_set<std::int64_t> members;
    for (std::int64_t i = 0; i < n; ++i) read_set(in, i, m, members);
}

}  // namespace family::kit
