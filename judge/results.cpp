/*
 * Small read-only queries over Results: a solution's verdicts, a run's judged time, host names as
 * text and shard membership.
 */
#include "judge/results.hpp"

namespace judge {

Verdicts verdicts_of(const Results& results, std::size_t s) {
    Verdicts verdicts;
    // A refused test still takes a place, so index t stays test t.
    for (const auto& run : results.runs[s])
        verdicts.push_back(run ? std::optional(run->judgement.verdict) : std::nullopt);
    return verdicts;
}

double run_seconds(const Judged& judged) {
    return judged.run.wall_timeout ? judged.run.wall_seconds : judged.run.cpu_seconds;
}

std::string host_list(const std::set<std::string>& hosts) {
    std::string names;
    for (const std::string& host : hosts) names += (names.empty() ? "" : ", ") + host;
    return names;
}

bool in_share(const Results& results, std::size_t s, std::size_t t) {
    // With 5 tests, solution 2's test 3 is cell 13.
    return !results.shard || results.shard->holds(static_cast<std::int64_t>(s * results.tests.size() + t));
}

}  // namespace judge
