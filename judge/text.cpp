/*
 * Turns the results of a judging into the text a person reads: one line per run, a table of
 * verdicts, and closing summary lines. The summary starts from how the runs were measured and then
 * takes one of three forms: a shard's share, a single command's totals, or a suite's mismatches
 * followed by advice on the time limit. That advice is built in steps, from the slowest accepted
 * run to a suggested limit to a check of the solutions meant to exceed it. The functions keep no
 * state and write nothing out; they read the results and return strings, or a yes or no for the
 * whole suite.
 */
#include "judge/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace judge {

namespace {

template <class... Values>
std::string formatted(const char* format, Values... values) {
    // snprintf cuts whatever does not fit in 128 bytes, so only numbers and short words go through
    // here; names and messages of unknown length are joined on as strings by the callers.
    char text[128];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string seconds(double value) { return formatted("%.2f s", value); }

std::string padded(std::string text, std::size_t width) {
    // Taking the larger of the two widths means a long text is never cut; it just pushes the rest
    // of its row to the right.
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

// The peak is kept in KiB, so it is multiplied up to bytes before it is formatted.
std::string peak_of(const Judged& judged) { return mebibytes(1024 * static_cast<double>(judged.run.peak_kib)); }

// "OK 0.01", "TL 2.01", "FL" for a test whose checker failed before the run, "--" for no run.
std::string cell(const std::optional<Judged>& judged) {
    if (!judged) return "--";
    const std::string_view verdict = short_name(judged->judgement.verdict);
    if (!judged->ran) return std::string(verdict);
    // Digits after the point are dropped as the time grows, to keep cells narrow: 9.5 gives "
    // 9.50", 12.34 gives " 12.3" and 123.4 gives " 123".
    const double time = run_seconds(*judged);
    return std::string(verdict) + formatted(time < 10 ? " %.2f" : time < 100 ? " %.1f" : " %.0f", time);
}

// Reads only the first row of runs and uses each cell without asking whether it holds a run, so
// there must be at least one test and every test must have been run. summary() sends shards
// elsewhere first, as their rows can have gaps.
std::string one_command_summary(const Results& results) {
    const std::vector<std::optional<Judged>>& runs = results.runs.front();
    // A slowest equal to runs.size() means no OK run has been seen yet; the part about the slowest
    // run is then left out. The peak needs no such mark, because it covers runs of every verdict
    // and can start at test 0.
    std::size_t oks = 0, slowest = runs.size(), peak = 0;
    for (std::size_t t = 0; t < runs.size(); ++t) {
        if (runs[t]->judgement.verdict == Verdict::ok) {
            ++oks;
            if (slowest == runs.size() || runs[t]->run.cpu_seconds > runs[slowest]->run.cpu_seconds) slowest = t;
        }
        if (runs[t]->run.peak_kib > runs[peak]->run.peak_kib) peak = t;
    }
    std::string line = std::to_string(oks) + " of " + std::to_string(runs.size()) + " OK";
    const std::string others =
        verdict_list(verdicts_of(results, 0), results.tests,
                     {Verdict::wrong_answer, Verdict::presentation_error, Verdict::time_limit, Verdict::memory_limit,
                      Verdict::runtime_error, Verdict::output_limit, Verdict::fail});
    if (!others.empty()) line += "; " + others;
    if (slowest < runs.size())
        line += "; slowest OK " + seconds(runs[slowest]->run.cpu_seconds) + " on " + results.tests[slowest];
    return line + "; peak " + peak_of(*runs[peak]) + " on " + results.tests[peak];
}

// The checker failed: the test or its answer is at fault, whichever solution ran.
std::vector<std::string> checker_failures(const Results& results) {
    std::vector<std::string> lines;
    for (std::size_t t = 0; t < results.tests.size(); ++t)
        for (const auto& runs : results.runs)
            if (runs[t] && runs[t]->judgement.verdict == Verdict::fail) {
                lines.push_back("FL on " + results.tests[t] +
                                ", the test or its answer is at fault: " + runs[t]->judgement.message);
                // One line per test is enough however many solutions hit the failure, so the first
                // solution's message stands for all.
                break;
            }
    return lines;
}

struct Slowest {
    // Below any real time, so even a run of 0 seconds replaces it; still negative afterwards means
    // that no accepted run was found.
    double seconds = -1;
    std::string where;
    std::set<std::string> hosts;  // of every run it was chosen from
};

// The slowest OK run of the solutions expected to pass every test.
Slowest slowest_accepted(const Results& results) {
    Slowest slowest;
    for (std::size_t s = 0; s < results.solutions.size(); ++s) {
        // An expectation that requires no failing verdict marks a solution meant to pass
        // everything; the others must not influence the suggested limit.
        if (!results.solutions[s].expectation->required.empty()) continue;
        for (std::size_t t = 0; t < results.tests.size(); ++t) {
            const auto& run = results.runs[s][t];
            if (!run || run->judgement.verdict != Verdict::ok) continue;
            // Collected from every accepted run, not just the slowest, because a faster time from
            // another machine also took part in the comparison.
            slowest.hosts.insert(run->host);
            if (run->run.cpu_seconds > slowest.seconds) {
                slowest.seconds = run->run.cpu_seconds;
                slowest.where = results.solutions[s].name + " on " + results.tests[t];
            }
        }
    }
    return slowest;
}

// Whether each solution expected to run past the limit runs well past the suggested one.
std::string past_the_limit(const Results& results, double suggested) {
    // With a suggestion of 2 s the margin is 3 s, and a solution has to have a run longer than
    // that to count as clearly too slow.
    const double margin = 1.5 * suggested;
    std::string findings;
    // Kept apart from findings, since empty findings can mean either that all such solutions pass
    // the margin or that there are none to speak of.
    bool any = false;
    for (std::size_t s = 0; s < results.solutions.size(); ++s) {
        const Solution& solution = results.solutions[s];
        if (solution.expectation->name != "time_limit_exceeded") continue;
        any = true;
        double longest = 0;
        for (const auto& run : results.runs[s])
            if (run) longest = std::max(longest, run_seconds(*run));
        if (longest > margin) continue;
        const bool stopped = std::any_of(results.runs[s].begin(), results.runs[s].end(), [](const auto& run) {
            return run && run->judgement.verdict == Verdict::time_limit;
        });
        // A run stopped at a limit below the margin proves nothing about the margin: stopped at 2
        // s with a margin of 3 s, it might have ended at 2.5 s or gone on for a minute. In the
        // other case the longest time seen is reported as it is.
        findings += "; " + solution.name +
                    (stopped && results.limits.time_seconds < margin
                         ? " was stopped at the " + formatted("%g", results.limits.time_seconds) +
                               " s limit, so whether it runs past " + formatted("%g", margin) +
                               " s is not known (judge with --time-limit " + formatted("%g", margin) + ")"
                         : " runs " + seconds(longest) + " at most, not past " + formatted("%g", margin) + " s");
    }
    if (!any) return "";
    return findings.empty() ? "; every time_limit_exceeded solution runs past " + formatted("%g", margin) +
                                  " s (one and a half times the suggestion)"
                            : findings;
}

// Times taken on different machines do not compare.
std::string hosts_note(const std::set<std::string>& hosts) {
    if (hosts.size() < 2) return "";
    return "; the accepted runs came from " + std::to_string(hosts.size()) + " hosts (" + host_list(hosts) +
           "), whose times are not comparable";
}

std::string time_advice(const Results& results) {
    const Slowest slowest = slowest_accepted(results);
    if (slowest.seconds < 0) return "time limit: no accepted run to go by";
    // A slowest run of 1.2 s doubles to 2.4 and suggests 3 s; one of 0.3 s doubles to 0.6 and
    // suggests 1 s, the least ever suggested.
    const double suggested = std::max(1.0, std::ceil(2 * slowest.seconds));
    return "time limit: the slowest accepted run takes " + seconds(slowest.seconds) + " (" + slowest.where +
           "); twice that, rounded up to whole seconds, suggests " + formatted("%g", suggested) + " s" +
           past_the_limit(results, suggested) + hosts_note(slowest.hosts);
}

// A shard holds too few runs to judge a solution by its expectation or to
// advise a limit: it says what it ran, and the tests whose checker failed.
std::vector<std::string> shard_summary(const Results& results, const std::string& measure) {
    std::size_t share = 0, made = 0;
    for (std::size_t s = 0; s < results.solutions.size(); ++s)
        for (std::size_t t = 0; t < results.tests.size(); ++t) {
            // Adds one when the cell belongs to this shard; made counts the runs that exist, so
            // the two differ when some of the share was not run.
            share += in_share(results, s, t);
            made += results.runs[s][t].has_value();
        }
    std::vector<std::string> lines = checker_failures(results);
    lines.push_back(measure);
    const std::string count = std::to_string(results.shard->count);
    lines.push_back("shard " + std::to_string(results.shard->index) + " of " + count + ": " + std::to_string(made) +
                    " runs made of the " + std::to_string(share) + " in its share" +
                    (results.one_command ? "" : " (the other shards' cells are blank)") +
                    "; suite-judge --merge joins the JSON reports of all " + count);
    return lines;
}

}  // namespace

std::string test_line(const std::string& test, const Judged& judged) {
    // The checker's message is appended outside the formatted part, so its length is not bound by
    // the buffer there.
    return test + " " +
           formatted("%-2s %7.2f s %7.2f s %10s  ", std::string(short_name(judged.judgement.verdict)).c_str(),
                     judged.run.cpu_seconds, judged.run.wall_seconds, peak_of(judged).c_str()) +
           judged.judgement.message;
}

std::string verdict_table(const Results& results) {
    std::size_t name_width = std::string_view("solution").size();
    for (const Solution& solution : results.solutions) name_width = std::max(name_width, solution.name.size());
    constexpr std::size_t block = 10, label_width = 8;
    std::string table;
    // Tests are shown ten to a block so that lines stay readable: 25 tests give three blocks, the
    // last with five columns. Each block repeats the header and all solutions, and sets its own
    // cell width from its own test names.
    for (std::size_t first = 0; first < results.tests.size(); first += block) {
        const std::size_t last = std::min(first + block, results.tests.size());
        // "TL 2.00" and a blank, or a longer name and a blank.
        std::size_t cell_width = 8;
        for (std::size_t t = first; t < last; ++t) cell_width = std::max(cell_width, results.tests[t].size() + 1);
        if (first > 0) table += '\n';
        std::string header = padded("solution", name_width) + "  " + padded("expects", label_width);
        for (std::size_t t = first; t < last; ++t) header += padded(results.tests[t], cell_width);
        // Padding after the last column is trimmed, here and in each row.
        table += header.substr(0, header.find_last_not_of(' ') + 1) + '\n';
        for (std::size_t s = 0; s < results.solutions.size(); ++s) {
            std::string row = padded(results.solutions[s].name, name_width) + "  " +
                              padded(std::string(results.solutions[s].expectation->label), label_width);
            for (std::size_t t = first; t < last; ++t)
                row += padded(in_share(results, s, t) ? cell(results.runs[s][t]) : "", cell_width);
            // A cell outside the shard's share is blank while one inside it without a run shows
            // "--", so a row may end in blanks that are cut here.
            table += row.substr(0, row.find_last_not_of(' ') + 1) + '\n';
        }
    }
    return table;
}

std::vector<std::string> summary(const Results& results) {
    char time[32];
    std::snprintf(time, sizeof time, "%g s", results.limits.time_seconds);
    const std::string measure =
        "runs: " + measure_line(results.measure) + "; time limit " + time + " (" + results.time_source + ")";
    // The shard is asked about first, because a single command can be sharded too and its summary
    // needs a complete row.
    if (results.shard) return shard_summary(results, measure);
    if (results.one_command) return {measure, one_command_summary(results)};
    std::vector<std::string> lines = checker_failures(results);
    std::size_t as_expected = 0;
    for (std::size_t s = 0; s < results.solutions.size(); ++s) {
        const std::optional<std::string> why =
            miss(*results.solutions[s].expectation, verdicts_of(results, s), results.tests);
        if (why) lines.push_back(results.solutions[s].name + " is not as expected: " + *why);
        // Adds one when miss() found nothing to object to.
        as_expected += !why;
    }
    lines.push_back(time_advice(results));
    lines.push_back(measure);
    lines.push_back(std::to_string(as_expected) + " of " + std::to_string(results.solutions.size()) +
                    " solutions as expected");
    return lines;
}

// Applies the same test as the count in summary(), so it is true exactly when that count equals
// the number of solutions; with no solutions it is true.
bool all_as_expected(const Results& results) {
    for (std::size_t s = 0; s < results.solutions.size(); ++s)
        if (miss(*results.solutions[s].expectation, verdicts_of(results, s), results.tests)) return false;
    return true;
}

}  // namespace judge
