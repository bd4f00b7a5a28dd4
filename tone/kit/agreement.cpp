// The waveform task's agreement rule: every program that ran prints as many
// lines, and the four roundings of each phase form bracket one scaled value.
#include "tone/kit/kit.hpp"

#include <charconv>
#include <cstdint>
#include <initializer_list>

namespace tone::kit {

namespace {

// Reads the programs' outputs as integers and returns the text of the first contradiction found,
// or nothing when they agree. agree walks the roster instead of the outcomes, so the finding does
// not depend on the order in which the outcomes arrive. It parses with read_samples, then compares
// the line counts, and only after that passes each form to form_agreement. That order matters:
// form_agreement indexes all four lists by the length of the floor's list and relies on equal
// counts.
struct Samples {
    std::vector<std::int64_t> values;
    bool well_formed = true;
};

Samples read_samples(const std::string& out) {
    Samples samples;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        // A last line without its line break spoils the whole output, while an empty output skips
        // the loop and counts as zero samples.
        if (end == std::string::npos) return {{}, false};
        std::int64_t value = 0;
        auto [ptr, ec] = std::from_chars(out.data() + start, out.data() + end, value);
        // from_chars accepts no plus sign and stops at the first character it cannot use: for 1.5
        // ptr rests on the point, short of the line break, and the line is refused.
        if (ec != std::errc() || ptr != out.data() + end || end == start) return {{}, false};
        samples.values.push_back(value);
        start = end + 1;
    }
    return samples;
}

// The samples of the programs that ran, in program order.
struct Ran {
    const suite::Program<Role>* program;
    Samples samples;
};

// Null means the program did not run. The result points into ran, so ran must not grow while it is
// in use; agree asks only after its filling loop is done.
const Samples* samples_of(const std::vector<Ran>& ran, Form form, Rounding rounding) {
    for (const Ran& r : ran)
        if (r.program->role == Role{form, rounding}) return &r.samples;
    return nullptr;
}

// Checks one phase form's four programs line by line.
suite::Disagreement form_agreement(Form form, const Samples& nearest, const Samples& down, const Samples& up,
                                   const Samples& zero) {
    auto names = [&](std::initializer_list<Rounding> roundings) {
        std::vector<std::string> list;
        for (Rounding r : roundings) list.push_back(roster().name_of({form, r}));
        return suite::joined(list);
    };
    const auto& near = nearest.values;
    const auto& lo = down.values;
    const auto& hi = up.values;
    const auto& trunc = zero.values;
    for (std::size_t line = 0; line < lo.size(); ++line) {
        const std::string at = " at line " + std::to_string(line + 1) + ": ";
        const std::string values = std::to_string(lo[line]) + " and " + std::to_string(hi[line]);
        // hi - 1 cannot overflow where hi > lo, whatever a faulty program prints.
        const bool one_apart = hi[line] == lo[line] || (hi[line] > lo[line] && hi[line] - 1 == lo[line]);
        if (!one_apart)
            return names({Rounding::down, Rounding::up}) + " disagree" + at + values + " are not one floor and ceiling";
        // Truncation equals the floor from zero upward and the ceiling below it: -8 and -7 call
        // for -7, and -1 and 0 call for 0.
        if (trunc[line] != (lo[line] >= 0 ? lo[line] : hi[line]))
            return names({Rounding::zero, Rounding::down, Rounding::up}) + " disagree" + at +
                   std::to_string(trunc[line]) + " is not the truncation between " + values;
        // The unrounded value is not known here, so either neighbour passes as the nearest.
        if (near[line] != lo[line] && near[line] != hi[line])
            return names({Rounding::nearest, Rounding::down, Rounding::up}) + " disagree" + at +
                   std::to_string(near[line]) + " is neither of " + values;
    }
    return std::nullopt;
}

}  // namespace

suite::Disagreement agree(const std::string& /*input*/, const std::vector<suite::Outcome>& outcomes) {
    std::vector<Ran> ran;
    for (const suite::Program<Role>& p : roster().programs())
        if (const suite::Outcome* outcome = suite::outcome_of(outcomes, p.name)) {
            ran.push_back({&p, read_samples(outcome->out)});
            if (!ran.back().samples.well_formed) return p.name + " prints something other than sample lines";
        }
    // Counts are compared across both forms, and the message lists each program that ran, since
    // the first one may itself be the odd one out.
    for (const Ran& other : ran)
        if (other.samples.values.size() != ran.front().samples.values.size()) {
            std::vector<std::string> counts;
            for (const Ran& r : ran) counts.push_back(r.program->name + " " + std::to_string(r.samples.values.size()));
            return "the line counts differ: " + suite::joined(counts);
        }
    // A form is checked when all four of its programs ran.
    for (Form form : {Form::current, Form::legacy}) {
        const Samples* nearest = samples_of(ran, form, Rounding::nearest);
        const Samples* down = samples_of(ran, form, Rounding::down);
        const Samples* up = samples_of(ran, form, Rounding::up);
        const Samples* zero = samples_of(ran, form, Rounding::zero);
        if (!nearest || !down || !up || !zero) continue;
        if (auto found = form_agreement(form, *nearest, *down, *up, *zero)) return found;
    }
    return std::nullopt;
}

}  // namespace tone::kit
