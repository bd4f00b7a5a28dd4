/*
 * Turns the record of one finished run into a verdict and a one-line message. judgement_of holds
 * the run against the limits in a fixed order and returns at the first that applies; the checker
 * is called last, so it sees only the output of a run that ended with status 0. The helpers before
 * it word the messages and translate the checker's verdict into the judge's.
 */
#include "judge/judging.hpp"

#include <csignal>
#include <cstdio>
#include <cstring>

#include "kit/reader.hpp"

namespace judge {

namespace {

std::string figure(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The last line the run wrote to its standard error, as a message quotes it.
std::string last_error_line(const std::string& err) {
    // Trailing newlines are skipped first, so they do not count as an empty last line. For "first
    // line\nthe last line\n" end is 23, the newline before it is at 10, and the 13 characters from
    // 11 are quoted.
    const std::size_t end = err.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const std::size_t break_before = err.rfind('\n', end);
    const std::size_t start = break_before == std::string::npos ? 0 : break_before + 1;
    return suite::quoted_text(std::string_view(err).substr(start, end + 1 - start), 200);
}

// How a run that did not end well ended, with the last line it wrote to its standard error.
std::string runtime_error_message(const LimitedRun& run, const Limits& limits) {
    std::string message = run.signal != 0
                              ? "killed by signal " + std::to_string(run.signal) + " (" + strsignal(run.signal) + ")"
                              : "exit status " + std::to_string(run.exit_status);
    if (run.processes_reached) message += ", at the limit of " + std::to_string(limits.processes) + " processes";
    const std::string line = last_error_line(run.err);
    return line.empty() ? message : message + ": " + line;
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

// merge.cpp finds a verdict by comparing these names, so they must stay distinct and a changed
// name makes older reports unreadable.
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

Judgement judgement_of(const tools::Checker& check, const LimitedRun& run, const Limits& limits,
                       const std::string& input, const std::string& answer) {
    if (!run.started) return {Verdict::runtime_error, run.trouble};
    // The peak is in KiB and the limit in bytes. A peak of 65536 KiB equals a limit of 64 MiB and
    // still passes.
    const double peak = static_cast<double>(run.peak_kib) * 1024;
    if (peak > static_cast<double>(limits.memory_bytes))
        return {Verdict::memory_limit, "peak memory " + mebibytes(peak) + ", above the limit of " +
                                           mebibytes(static_cast<double>(limits.memory_bytes))};
    // The figure is worked out from the limit, 2 * 0.5 + 1 = 2.0 s, so it must agree with the
    // wall-clock timer that stopped the run.
    if (run.wall_timeout)
        return {Verdict::time_limit, "stopped after " + figure("%.1f", 2 * limits.time_seconds + 1) +
                                         " s of wall time, processor time " + figure("%.2f s", run.cpu_seconds)};
    // SIGXCPU is the kernel's signal at the processor-time rlimit. It is caught here because the
    // test for signals below would call it a runtime error.
    if (run.cpu_seconds > limits.time_seconds || run.signal == SIGXCPU)
        return {Verdict::time_limit, "processor time " + figure("%.2f s", run.cpu_seconds) + ", above the limit of " +
                                         figure("%g s", limits.time_seconds)};
    if (run.output_exceeded)
        return {Verdict::output_limit,
                "more than " + mebibytes(static_cast<double>(limits.output_bytes)) + " of output"};
    if (run.signal != 0 || run.exit_status != 0) return {Verdict::runtime_error, runtime_error_message(run, limits)};
    const suite::Check checked = check(input, run.out, answer);
    return {verdict_of(checked.verdict), suite::check_line(checked)};
}

}  // namespace judge
