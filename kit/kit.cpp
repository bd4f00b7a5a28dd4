/*
 * Gives the kits their common helpers: names of size classes, a repeatable random source for a
 * ladder's rung, lookup of outcomes, and the rule that outputs be identical. That rule sorts
 * outcomes into groups of equal output and describes the smaller groups against the largest.
 */
#include "kit/kit.hpp"

#include <algorithm>
#include <array>

namespace suite {

std::optional<Size> size_named(std::string_view name) {
    for (Size size : {Size::small, Size::medium, Size::large})
        if (size_name(size) == name) return size;
    return std::nullopt;
}

std::string_view size_name(Size size) {
    // Indexed by the enumerator's value, so the order must follow Size: large is 2 and gives
    // "large".
    static constexpr std::array<std::string_view, 3> names = {"small", "medium", "large"};
    return names[static_cast<int>(size)];
}

Random ladder_random(const Ladder& ladder, std::int64_t size) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Without the cast, a byte above 0x7F could be negative as a char and change the hash's upper
    // bits, and with them the rung's bytes.
    for (const char c : ladder.name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return Random(run_seed(hash, size));
}

const Outcome* outcome_of(const std::vector<Outcome>& outcomes, std::string_view program) {
    for (const Outcome& outcome : outcomes)
        if (outcome.program == program) return &outcome;
    return nullptr;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

namespace {

// 1-based number of the first line where two outputs differ.
int first_different_line(const std::string& a, const std::string& b) {
    auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // "a\nb" and "a\nc" part at index 2, after one line break, so the line is 2.
    return 1 + static_cast<int>(std::count(a.begin(), pa, '\n'));
}

}  // namespace

Disagreement identical_outputs(const std::string& /*input*/, const std::vector<Outcome>& outcomes) {
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        auto same = std::find_if(groups.begin(), groups.end(),
                                 [&](const auto& group) { return outcomes[group[0]].out == outcomes[i].out; });
        if (same == groups.end()) groups.push_back({i});
        else same->push_back(i);
    }
    if (groups.size() <= 1) return std::nullopt;
    // max_element returns the first of equal maxima, so on a tie the group met first is the
    // reference.
    auto reference = std::max_element(groups.begin(), groups.end(),
                                      [](const auto& a, const auto& b) { return a.size() < b.size(); });
    std::vector<std::string> odd, agreeing;
    for (std::size_t i : *reference) agreeing.push_back(outcomes[i].program);
    for (const auto& group : groups)
        if (&group != &*reference)
            for (std::size_t i : group) odd.push_back(outcomes[i].program);
    // At least two groups exist here, so group 1 is there when the reference is group 0.
    const std::size_t first_odd = groups[reference == groups.begin() ? 1 : 0][0];
    return joined(odd) + " disagree" + (odd.size() == 1 ? "s" : "") + " with " + joined(agreeing) +
           " from output line " +
           std::to_string(first_different_line(outcomes[first_odd].out, outcomes[(*reference)[0]].out));
}

}  // namespace suite
