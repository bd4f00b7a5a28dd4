/*
 * Checks a solution's verdicts against what is expected of it and words the difference. miss()
 * takes an Expectation, looks first for verdicts that are not allowed, then for a required one
 * that never came, and uses verdict_list() to name the tests. Verdicts and test names are matched
 * by index, so there must be a name for each verdict.
 */
#include "judge/expectations.hpp"

#include <algorithm>

namespace judge {

namespace {

using enum Verdict;

bool among(Verdict verdict, const std::vector<Verdict>& verdicts) {
    return std::find(verdicts.begin(), verdicts.end(), verdict) != verdicts.end();
}

}  // namespace

const std::vector<Expectation>& expectation_folders() {
    // Built on the first call and kept until the program ends, so pointers from
    // expectation_named() stay valid. The failing folders allow ok too, since such a solution may
    // pass some tests.
    static const std::vector<Expectation> folders = {
        accepted(),
        {"wrong_answer", "WA", {wrong_answer, presentation_error}, {ok, wrong_answer, presentation_error}},
        {"time_limit_exceeded", "TL", {time_limit}, {ok, time_limit}},
        {"run_time_error", "RE", {runtime_error}, {ok, runtime_error}},
        {"memory_limit_exceeded", "ML", {memory_limit}, {ok, memory_limit}},
    };
    return folders;
}

// The match is exact, and an unknown folder gives nullptr. may_differ() is not in the list and
// cannot be found here.
const Expectation* expectation_named(std::string_view folder) {
    for (const Expectation& expectation : expectation_folders())
        if (expectation.name == folder) return &expectation;
    return nullptr;
}

const Expectation& accepted() {
    static const Expectation expectation{"accepted", "OK", {}, {ok}};
    return expectation;
}

const Expectation& may_differ() {
    static const Expectation expectation{"accepted or wrong answer", "OK/WA", {}, {ok, wrong_answer}};
    return expectation;
}

std::string verdict_list(const Verdicts& verdicts, const std::vector<std::string>& tests,
                         const std::vector<Verdict>& shown) {
    std::string list;
    // Walking this fixed list, not `shown`, sets the order and prints a verdict once even when
    // `shown` repeats it, as miss() does with one entry per test.
    for (Verdict verdict :
         {ok, wrong_answer, presentation_error, time_limit, memory_limit, runtime_error, output_limit, fail}) {
        if (!among(verdict, shown)) continue;
        std::string names;
        // An empty optional equals no verdict, so tests that were not run drop out.
        for (std::size_t k = 0; k < verdicts.size(); ++k)
            if (verdicts[k] == verdict) names += (names.empty() ? "" : ", ") + tests[k];
        if (!names.empty()) list += (list.empty() ? "" : "; ") + std::string(short_name(verdict)) + " on " + names;
    }
    return list;
}

std::optional<std::string> miss(const Expectation& expectation, const Verdicts& verdicts,
                                const std::vector<std::string>& tests) {
    std::vector<Verdict> unwanted;
    for (const std::optional<Verdict>& verdict : verdicts)
        if (verdict && !among(*verdict, expectation.allowed)) unwanted.push_back(*verdict);
    // Unwanted verdicts are reported first, and alone, even if a required one is missing as well.
    if (!unwanted.empty()) return verdict_list(verdicts, tests, unwanted);
    const bool required_seen = std::any_of(verdicts.begin(), verdicts.end(), [&](const std::optional<Verdict>& v) {
        return v && among(*v, expectation.required);
    });
    // Without required verdicts, an empty run meets the expectation; with time_limit required, it
    // misses.
    if (expectation.required.empty() || required_seen) return std::nullopt;
    std::string names;
    for (Verdict verdict : expectation.required)
        names += (names.empty() ? "" : " or ") + std::string(short_name(verdict));
    return "no " + names + " on any test";
}

}  // namespace judge
