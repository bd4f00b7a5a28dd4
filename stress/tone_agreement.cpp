/*
 * Judges the tone programs by comparing them with each other, since no reference output is at
 * hand. tone_agreement parses each output into integers, makes sure the line counts match, and
 * then has form_agreement check the four roundings of each phase form separately. The two forms
 * are never compared with each other. The first problem found becomes the message, and nullopt
 * means agreement.
 */
#include "stress/joined.hpp"
#include "stress/task.hpp"

#include <charconv>
#include <cstdint>

namespace stress {

namespace {

// The four roundings of one phase form, in the order of the task's solver list.
enum Rounding { nearest, down, up, zero };

struct Samples {
    std::vector<std::int64_t> values;
    bool well_formed = true;
};

Samples samples_of(const std::string& out) {
    Samples samples;
    std::size_t start = 0;
    // An empty output gives no samples and is still well formed, but a last line without its line
    // break is not.
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) return {{}, false};
        std::int64_t value = 0;
        auto [ptr, ec] = std::from_chars(out.data() + start, out.data() + end, value);
        // The number must fill the whole line: an empty line, "+5" or "12\r" is refused, as is a
        // value beyond 64 bits.
        if (ec != std::errc() || ptr != out.data() + end || end == start) return {{}, false};
        samples.values.push_back(value);
        start = end + 1;
    }
    return samples;
}

// Checks one phase form's four programs line by line.
Disagreement form_agreement(const std::vector<Outcome>& outcomes, std::size_t first,
                            const std::vector<Samples>& samples) {
    // A rounding's value is its offset from first, so the enum's order must match the solver list.
    auto names = [&](std::initializer_list<Rounding> roundings) {
        std::vector<std::string> list;
        for (Rounding r : roundings) list.push_back(outcomes[first + r].solver);
        return joined(list);
    };
    const auto& near = samples[first + nearest].values;
    const auto& lo = samples[first + down].values;
    const auto& hi = samples[first + up].values;
    const auto& trunc = samples[first + zero].values;
    // Indexing all four lists by one line number relies on the equal counts checked in
    // tone_agreement.
    for (std::size_t line = 0; line < lo.size(); ++line) {
        const std::string at = " at line " + std::to_string(line + 1) + ": ";
        const std::string values = std::to_string(lo[line]) + " and " + std::to_string(hi[line]);
        if (hi[line] - lo[line] != 0 && hi[line] - lo[line] != 1)
            return names({down, up}) + " disagree" + at + values + " are not one floor and ceiling";
        // Truncation goes toward zero: from 2 and 3 it must give 2, from -3 and -2 it must give
        // -2. With -1 and 0 it gives 0, the ceiling.
        if (trunc[line] != (lo[line] >= 0 ? lo[line] : hi[line]))
            return names({zero, down, up}) + " disagree" + at + std::to_string(trunc[line]) +
                   " is not the truncation between " + values;
        // Either neighbour passes, as the exact value, and so which one is nearer, is not known
        // here.
        if (near[line] != lo[line] && near[line] != hi[line])
            return names({nearest, down, up}) + " disagree" + at + std::to_string(near[line]) + " is neither of " +
                   values;
    }
    return std::nullopt;
}

}  // namespace

Disagreement tone_agreement(const std::string&, const std::vector<Outcome>& outcomes) {
    std::vector<Samples> samples;
    for (const Outcome& outcome : outcomes) {
        samples.push_back(samples_of(outcome.out));
        if (!samples.back().well_formed) return outcome.solver + " prints something other than sample lines";
    }
    for (const Samples& other : samples)
        if (other.values.size() != samples[0].values.size()) {
            std::vector<std::string> counts;
            for (std::size_t i = 0; i < outcomes.size(); ++i)
                counts.push_back(outcomes[i].solver + " " + std::to_string(samples[i].values.size()));
            return "the line counts differ: " + joined(counts);
        }
    // The current phase form's four programs come first, the legacy form's after them.
    if (auto found = form_agreement(outcomes, 0, samples)) return found;
    return form_agreement(outcomes, 4, samples);
}

}  // namespace stress
