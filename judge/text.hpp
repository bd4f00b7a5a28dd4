#pragma once
// suite-judge's text: a line per test for one command, the table of
// solutions by tests, and the summary lines that end both.

#include <string>
#include <vector>

#include "judge/results.hpp"

namespace judge {

// "003 WA    0.01 s    0.02 s    1.7 MiB  wrong answer expected 5, found 6"
std::string test_line(const std::string& test, const Judged& judged);

// Solutions as rows, tests as columns in blocks of ten, a verdict and the
// processor time in each cell ("--" where a run was not made).
std::string verdict_table(const Results& results);

// The lines that end the report. For one command, how the runs were measured
// and one line:
//   17 of 20 OK; WA on 003, 011; TL on 019; slowest OK 0.41 s on 017; peak 83.0 MiB on 003
// For a table: the tests whose checker failed, each solution that misses its
// expectation, the time-limit advice, how the runs were measured, and how
// many solutions are as expected.
std::vector<std::string> summary(const Results& results);

// True when every solution is as expected and no checker failed.
bool all_as_expected(const Results& results);

}  // namespace judge
