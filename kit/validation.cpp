/*
 * Runs a kit's reading function over a text and reports either the first violation or the refusals
 * gathered on the way. The reader throws at the first broken rule; validate turns that into a
 * Verdict, canonical into std::invalid_argument.
 */
#include "kit/validation.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace suite {

Verdict validate(const Kit& kit, std::istream& in, Layout layout) {
    Reader reader(in, layout);
    try {
        kit.read_test(reader);
        // Must follow read_test: it makes text left over after a complete test a violation too.
        reader.end();
    } catch (const Violation& violation) {
        // Refusals noted before the violation are dropped, since they speak of valid tests only.
        return {violation, {}};
    }
    return {std::nullopt, reader.refusals()};
}

Verdict validate(const Kit& kit, const std::string& text, Layout layout) {
    std::istringstream in(text);
    return validate(kit, in, layout);
}

// Keeps the order in which the solvers are first named.
std::vector<std::string> refusing_solvers(const Verdict& verdict) {
    std::vector<std::string> solvers;
    for (const Refusal& refusal : verdict.refusals)
        for (const std::string& solver : refusal.solvers)
            if (std::find(solvers.begin(), solvers.end(), solver) == solvers.end()) solvers.push_back(solver);
    return solvers;
}

std::string verdict_line(std::string_view name, const Verdict& verdict) {
    std::string line(name);
    if (verdict.violation) {
        const Violation& v = *verdict.violation;
        return line + ":" + std::to_string(v.place.line) + ":" + std::to_string(v.place.column) + ": " + v.what;
    }
    line += ": ok";
    for (const Refusal& refusal : verdict.refusals)
        line += "; " + joined(refusal.solvers) + " will refuse it: " + refusal.why;
    return line;
}

std::string canonical(const Kit& kit, const std::string& text) {
    std::istringstream in(text);
    std::string written;
    // The reader fills `written` as it goes, so the text is returned only once end() has passed; a
    // violation discards the partial copy.
    Reader reader(in, Layout::any_whitespace, &written);
    try {
        kit.read_test(reader);
        reader.end();
    } catch (const Violation& violation) {
        throw std::invalid_argument("not a valid " + std::string(kit.task) + " test: " + violation.what);
    }
    return written;
}

}  // namespace suite
