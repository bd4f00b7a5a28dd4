// The set family's size ladders: the number of sets, each of a fixed size,
// and the size of each set, their number fixed. Every set holds half the
// elements, drawn at random, so that hardly any contains another and every
// pair is tested in full.
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "family/kit/kit.hpp"

namespace family::kit {
namespace {

// `sets` sets of `members` members each, of the elements 1 to 2 * members,
// in a random order; in the canonical layout.
void write_family(suite::Random& random, std::int64_t sets, std::int64_t members, std::ostream& out) {
    std::vector<std::int64_t> elements(static_cast<std::size_t>(2 * members));
    std::iota(elements.begin(), elements.end(), 1);
    out << sets << ' ' << elements.size() << '\n';
    for (std::int64_t s = 0; s < sets; ++s) {
        out << members;
        for (std::int64_t k = 0; k < members; ++k) {
            std::swap(elements[k], elements[random.between(k, static_cast<std::int64_t>(elements.size()) - 1)]);
            out << ' ' << elements[k];
        }
        out << '\n';
    }
}

// On 1015 sets of 300 members the counting pair takes a few tenths of a
// second, while the container pair passes the runner's limit of 3 s well
// before, at 512 sets, and stops there.
constexpr std::int64_t members_of_each = 300;
// Pairs enough for the counting pair to take over half a second at 10000
// members, and few enough for family-components to take them.
constexpr std::int64_t fixed_sets = 200;

}  // namespace

std::vector<suite::Ladder> ladders() {
    const std::string matrix = roster().name_of(Role::matrix), components = roster().name_of(Role::components),
                      ordered = roster().name_of(Role::ordered), hashed = roster().name_of(Role::hashed);
    return {
        // Up to the most sets family-components takes.
        {.name = "family-sets",
         .parameter = "sets",
         .sizes = {32, 64, 128, 256, 512, components_limit},
         .write = [](suite::Random& random, std::int64_t sets,
                     std::ostream& out) { write_family(random, sets, members_of_each, out); },
         .growth =
             {
                 {matrix, 2, "the intersections of every pair of sets, and a scan of every pair"},
                 {components, 2, "the intersections of every pair of sets, and a graph of up to every pair"},
                 {ordered, 2, "both sets of every pair copied and walked"},
                 {hashed, 2, "both sets of every pair copied and looked up"},
             }},
        {.name = "family-members",
         .parameter = "members of each set",
         .sizes = {100, 250, 640, 1600, 4000, 10000},
         .write = [](suite::Random& random, std::int64_t members,
                     std::ostream& out) { write_family(random, fixed_sets, members, out); },
         .growth =
             {
                 {matrix, 1, "the pairs' intersections, counted element by element"},
                 {components, 1, "the pairs' intersections, counted element by element"},
                 {ordered, 1, "copies and merge walks of the pairs' members; reading is n log n"},
                 {hashed, 1, "copies and look-ups of the pairs' members"},
             }},
    };
}

}  // namespace family::kit
