/*
 * An agreement rule for tasks whose solvers must print the same bytes. It sorts the outcomes into
 * groups of equal output, and when there is more than one group it names the solvers outside the
 * largest and the line where the first of them departs from it.
 */
#include "stress/joined.hpp"
#include "stress/task.hpp"

#include <algorithm>

namespace stress {

namespace {

// 1-based number of the first line where two outputs differ.
int first_different_line(const std::string& a, const std::string& b) {
    auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return 1 + static_cast<int>(std::count(a.begin(), pa, '\n'));
}

}  // namespace

Disagreement identical_outputs(const std::string&, const std::vector<Outcome>& outcomes) {
    // Solvers grouped by output; the largest group (the earliest on a tie) is the reference.
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        auto same = std::find_if(groups.begin(), groups.end(),
                                 [&](const auto& group) { return outcomes[group[0]].out == outcomes[i].out; });
        if (same == groups.end()) groups.push_back({i});
        else same->push_back(i);
    }
    // No outcomes means no groups, so the reference below exists whenever it is used.
    if (groups.size() <= 1) return std::nullopt;
    auto reference = std::max_element(groups.begin(), groups.end(),
                                      [](const auto& a, const auto& b) { return a.size() < b.size(); });
    std::vector<std::string> odd, agreeing;
    for (std::size_t i : *reference) agreeing.push_back(outcomes[i].solver);
    for (const auto& group : groups)
        if (&group != &*reference)
            for (std::size_t i : group) odd.push_back(outcomes[i].solver);
    // The line number belongs to this one solver, even when several groups disagree.
    const std::size_t first_odd = groups[reference == groups.begin() ? 1 : 0][0];
    return joined(odd) + " disagree" + (odd.size() == 1 ? "s" : "") + " with " + joined(agreeing) +
           " from output line " +
           std::to_string(first_different_line(outcomes[first_odd].out, outcomes[(*reference)[0]].out));
}

}  // namespace stress
