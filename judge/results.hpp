#pragma once
// What suite-judge finds: every solution's run on every test, judged, which
// its text, its table and its reports are made from.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "judge/expectations.hpp"
#include "judge/judging.hpp"
#include "judge/spawner.hpp"
#include "tools/shard.hpp"

namespace judge {

struct Solution {
    std::string name;  // "accepted/main.py", a solver's name, or the command as given
    Program program;
    const Expectation* expectation;
};

struct Judged {
    Judgement judgement;
    LimitedRun run;
    bool ran = true;                        // false when the test or its answer failed before the run
    std::string host = tools::host_name();  // the machine that made the run
};

struct Results {
    std::string task;  // "beams", or a preparer's own task's name
    Limits limits;
    std::string time_source;  // where the time limit came from: "--time-limit", "problem.yaml", "the default"
    Measure measure = Measure::no_sandbox;
    std::vector<std::string> tests = {};    // their names: "007"
    std::vector<std::string> digests = {};  // of each test's input, which tells shards' tests apart
    std::vector<Solution> solutions = {};
    // runs[s][t]: solution s on test t; nullopt where a solver of the suite
    // refuses the test, so it was not run.
    std::vector<std::vector<std::optional<Judged>>> runs = {};
    bool one_command = false;  // a single COMMAND judged, not a table of solutions
    // The shard of a campaign these runs are, or nothing for the whole campaign.
    std::optional<tools::Shard> shard = std::nullopt;
};

// Whether solution s's run on test t is in the results' share of the
// campaign: the cells of the table, row by row, are dealt out to the shards in
// turn, so that each shard runs every solution on a similar share of the tests.
bool in_share(const Results& results, std::size_t s, std::size_t t);

// "a, b": the machines that made some runs, in name order.
std::string host_list(const std::set<std::string>& hosts);

// Solution s's verdicts by test.
Verdicts verdicts_of(const Results& results, std::size_t s);

// The time a run is judged by: processor time, or the wall time when the
// wall-clock timer stopped it (a program that sleeps).
double run_seconds(const Judged& judged);

}  // namespace judge
