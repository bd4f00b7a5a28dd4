// The agreement rule of the four solvers: their verdicts' relations, and what
// each may write on the error stream. Solvers missing from the outcomes are
// left out of every relation.
#include <array>

#include "tiles/kit/kit.hpp"
#include "tiles/kit/picture_check.hpp"

namespace tiles::kit {

namespace {

constexpr std::array<Role, 4> solvers = {Role::layered, Role::picture, Role::augment, Role::screen};

bool draws(Role role) { return role == Role::layered || role == Role::picture; }

// The verdict of each solver that ran, by role: YES as true.
struct Verdicts {
    std::array<std::optional<bool>, 4> of;
    std::optional<bool> operator[](Role role) const { return of[static_cast<std::size_t>(role)]; }
};

// The first fault of a single solver's outcome: no verdict, or text on the
// error stream where there should be none.
suite::Disagreement read_verdicts(const std::vector<suite::Outcome>& outcomes, Verdicts& verdicts) {
    for (Role role : solvers) {
        const suite::Outcome* outcome = suite::outcome_of(outcomes, roster().name_of(role));
        if (!outcome) continue;
        if (outcome->out != "YES\n" && outcome->out != "NO\n") return outcome->program + " prints no verdict";
        verdicts.of[static_cast<std::size_t>(role)] = outcome->out == "YES\n";
        if (!draws(role) && !outcome->err.empty()) return outcome->program + " writes to the error stream";
    }
    return std::nullopt;
}

// The verdicts of the matching solvers that ran, compared where they must match.
suite::Disagreement compare_verdicts(const Puzzle& puzzle, const Verdicts& yes) {
    const std::array<Role, 3> matching = {Role::layered, Role::picture, Role::augment};
    if (!puzzle.has_zero_tile()) {
        std::vector<std::string> ran;
        bool differ = false;
        std::optional<bool> first;
        for (Role role : matching) {
            if (!yes[role]) continue;
            ran.push_back(roster().name_of(role));
            if (first && *first != *yes[role]) differ = true;
            if (!first) first = yes[role];
        }
        if (differ) return suite::joined(ran) + " give different verdicts without a tile numbered 0";
    }
    // An exact YES means a perfect matching, which every maximum matching then is.
    for (Role role : {Role::layered, Role::picture})
        if (yes[Role::augment].value_or(false) && yes[role] == false)
            return roster().name_of(role) + " answers NO where " + roster().name_of(Role::augment) + " answers YES";
    for (Role role : matching)
        if (yes[role].value_or(false) && yes[Role::screen] == false)
            return roster().name_of(Role::screen) + " answers NO where " + roster().name_of(role) + " answers YES";
    return std::nullopt;
}

}  // namespace

suite::Disagreement agree(const std::string& input, const std::vector<suite::Outcome>& outcomes) {
    const auto puzzle = parse_puzzle(input);
    if (!puzzle) return roster().name_of(Role::generator) + " writes an instance outside the limits";
    Verdicts yes;
    if (auto fault = read_verdicts(outcomes, yes)) return fault;
    for (Role role : solvers) {
        const suite::Outcome* outcome = suite::outcome_of(outcomes, roster().name_of(role));
        if (!draws(role) || !outcome) continue;
        if (auto fault = error_stream_fault(*puzzle, outcome->err, *yes[role])) return outcome->program + " " + *fault;
    }
    return compare_verdicts(*puzzle, yes);
}

}  // namespace tiles::kit
