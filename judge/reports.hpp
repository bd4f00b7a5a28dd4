#pragma once
// suite-judge's reports: every run as JSON, a JUnit XML file that a CI
// system shows, and one self-contained HTML page of the table.

#include <ostream>

#include "judge/results.hpp"

namespace judge {

void write_json(std::ostream& out, const Results& results);

// A test suite per solution, a test case per test and one more,
// "expectation", that fails when the solution misses its expectation. A case
// fails when its verdict is not one the solution may get, and is an error
// when the checker failed.
void write_junit(std::ostream& out, const Results& results);

// The limits and the summary on top, then the table coloured by verdict; no
// scripts and nothing fetched from elsewhere.
void write_html(std::ostream& out, const Results& results);

}  // namespace judge
