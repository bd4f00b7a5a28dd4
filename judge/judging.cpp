#include "judge/judging.hpp"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace judge {

namespace {

std::string figure(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

Verdict verdict_of(suite::CheckVerdict check) {
    switch (check) {
        case suite::CheckVerdict::ok: return Verdict::ok;
        case suite::CheckVerdict::wrong_answer: return Verdict::wrong_answer;
        case suite::CheckVerdict::presentation_error: return Verdict::presentation_error;
        case suite::CheckVerdict::fail: return Verdict::fail;
    }
    return Verdict::fail;
}

}  // namespace

std::string mebibytes(double bytes) { return figure("%.1f MiB", bytes / (1 << 20)); }

std::string_view short_name(Verdict verdict) {
    switch (verdict) {
        case Verdict::ok: return "OK";
        case Verdict::wrong_answer: return "WA";
        case Verdict::presentation_error: return "PE";
        case Verdict::time_limit: return "TL";
        case Verdict::memory_limit: return "ML";
        case Verdict::runtime_error: return "RE";
        case Verdict::output_limit: return "OL";
        case Verdict::fail: return "FL";
    }
    return "FL";
}

Judgement judgement_of(const suite::Kit& kit, const LimitedRun& run, const Limits& limits, const std::string& input,
                const std::string& answer) {
    if (!run.started) return {Verdict::runtime_error, run.trouble};
    const double peak = static_cast<double>(run.peak_kib) * 1024;
    if (peak > static_cast<double>(limits.memory_bytes))
        return {Verdict::memory_limit, "peak memory " + mebibytes(peak) + ", above the limit of " +
                                           mebibytes(static_cast<double>(limits.memory_bytes))};
    if (run.wall_timeout)
        return {Verdict::time_limit, "stopped after " + figure("%.1f", 2 * limits.time_seconds + 1) +
                                         " s of wall time, processor time " + figure("%.2f s", run.cpu_seconds)};
    if (run.cpu_seconds > limits.time_seconds || run.signal == SIGXCPU)
        return {Verdict::time_limit, "processor time " + figure("%.2f s", run.cpu_seconds) + ", above the limit of " +
                                         figure("%g s", limits.time_seconds)};
    if (run.output_exceeded)
        return {Verdict::output_limit,
                "more than " + mebibytes(static_cast<double>(limits.output_bytes)) + " of output"};
    if (run.signal != 0)
        return {Verdict::runtime_error,
                "killed by signal " + std::to_string(run.signal) + " (" + strsignal(run.signal) + ")"};
    if (run.exit_status != 0) return {Verdict::runtime_error, "exit status " + std::to_string(run.exit_status)};
    const suite::Check check = kit.check(input, run.out, answer);
    return {verdict_of(check.verdict), suite::check_line(check)};
}

}  // namespace judge
