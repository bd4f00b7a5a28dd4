#pragma once
// What suite-judge finds: every solution's run on every test, judged, which
// its text, its table and its reports are made from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "judge/expectations.hpp"
#include "judge/judging.hpp"
#include "judge/spawner.hpp"

namespace judge {

struct Solution {
    std::string name;  // "accepted/main.py", a solver's name, or the command as given
    Program program;
    const Expectation* expectation;
};

struct Judged {
    Judgement judgement;
    LimitedRun run;
    bool ran = true;  // false when the test or its answer failed before the run
};

struct Results {
    std::string task;  // "beams", or a preparer's own task's name
    Limits limits;
    std::string time_source;  // where the time limit came from: "--time-limit", "problem.yaml", "the default"
    Measure measure = Measure::no_sandbox;
    std::vector<std::string> tests = {};  // their names: "007"
    std::vector<Solution> solutions = {};
    // runs[s][t]: solution s on test t; nullopt where a solver of the suite
    // refuses the test, so it was not run.
    std::vector<std::vector<std::optional<Judged>>> runs = {};
    bool one_command = false;  // a single COMMAND judged, not a table of solutions
};

// Solution s's verdicts by test.
Verdicts verdicts_of(const Results& results, std::size_t s);

// The time a run is judged by: processor time, or the wall time when the
// wall-clock timer stopped it (a program that sleeps).
double run_seconds(const Judged& judged);

}  // namespace judge
