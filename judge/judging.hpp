#pragma once
// A run judged under limits: the verdicts of contest practice, each from what
// the run did and, for a run that ended well, the task's checker.

#include <string>
#include <string_view>

#include "tools/checker.hpp"
#include "judge/spawner.hpp"

namespace judge {

enum class Verdict {
    ok,
    wrong_answer,
    presentation_error,
    time_limit,
    memory_limit,
    runtime_error,  // a status other than 0, or a signal
    output_limit,
    fail,  // the checker failed: the test or its answer is at fault, not the run
};

// "83.2 MiB": a size as the judge's messages and reports give it.
std::string mebibytes(double bytes);

// "OK", "WA", "PE", "TL", "ML", "RE", "OL", "FL".
std::string_view short_name(Verdict verdict);

struct Judgement {
    Verdict verdict;
    std::string message;  // one line
};

// Memory first: a run whose peak passed the limit is ML even when the guard
// made its allocation fail and it crashed; then time, output and the way it
// ended; only a run that ended well within every limit meets the checker.
Judgement judgement_of(const tools::Checker& check, const LimitedRun& run, const Limits& limits,
                       const std::string& input, const std::string& answer);

}  // namespace judge
