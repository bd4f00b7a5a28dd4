/*
 * Turns the results of a campaign into three reports: JSON, JUnit XML and a single HTML page. Each
 * writer walks the solutions and the grid results.runs[solution][test], where an empty entry is a
 * run that was not made, and asks miss() whether a solution met its expectation. Text from
 * programs, checkers and names goes through json_string or escaped, which first replace malformed
 * bytes, so that stray output cannot break a report. The JUnit writer counts its cases before it
 * writes them, because the totals stand in the opening tags; tally_of and write_testsuite must
 * therefore agree on what is a failure, an error or a skip.
 */
#include "judge/reports.hpp"

#include <cstdio>
#include <ctime>
#include <set>

#include "common/command_line.hpp"
#include "judge/text.hpp"

namespace judge {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 character at the start of `text`
// that XML allows, or 0.
std::size_t character_length(std::string_view text) {
    // The bytes are read as unsigned: a plain char may be negative above 0x7F, and the comparisons
    // below would go wrong. The text must not be empty, since byte 0 is read at once.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    // Of the control characters below 0x20, XML allows only tab, newline and carriage return.
    if (lead < 0x80) return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    // Leads 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin an overlong
    // form, so both ranges give 0.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
    // The mask keeps the payload bits of the lead: 5, 4 or 3 for lengths 2, 3 and 4. For the bytes
    // C3 A9, 0xC3 & 0x1F is 3, and the loop makes 3 << 6 | 0x29 = 0xE9, the letter é.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(k) & 0x3F);
    }
    // Indexed by length, the least code that needs that many bytes. E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong. Surrogates, codes above 0x10FFFF, and 0xFFFE and 0xFFFF
    // are refused too.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool allowed = code >= smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) &&
                         code != 0xFFFE && code != 0xFFFF;
    return allowed ? length : 0;
}

// What a program wrote, or a checker quoted from it, made fit for a report:
// each byte that is not part of a character XML allows becomes U+FFFD.
std::string well_formed(std::string_view text) {
    std::string clean;
    while (!text.empty()) {
        const std::size_t length = character_length(text);
        clean += length ? text.substr(0, length) : replacement;
        // After a bad byte only that byte is dropped, so reading picks up again at the next good
        // character. A three-byte character cut after E2 82 gives two replacements, one for each
        // byte. Removing at least one byte also ensures that the loop ends.
        text.remove_prefix(length ? length : 1);
    }
    return clean;
}

std::string json_string(std::string_view text) {
    std::string quoted = "\"";
    // well_formed leaves no control character below 0x20 but tab, newline and carriage return, so
    // these three, the quote and the backslash are all that JSON needs escaped.
    for (char c : well_formed(text)) {
        if (c == '"' || c == '\\') quoted += std::string("\\") + c;
        else if (c == '\n') quoted += "\\n";
        else if (c == '\r') quoted += "\\r";
        else if (c == '\t') quoted += "\\t";
        else quoted += c;
    }
    return quoted + "\"";
}

// Text for an XML or HTML element or attribute.
std::string escaped(std::string_view text) {
    std::string markup;
    for (char c : well_formed(text)) {
        switch (c) {
            case '<': markup += "&lt;"; break;
            case '>': markup += "&gt;"; break;
            case '&': markup += "&amp;"; break;
            case '"': markup += "&quot;"; break;
            case '\'': markup += "&#39;"; break;
            // An XML parser turns a bare newline in an attribute into a space; the character
            // reference keeps the line break, and HTML tooltips show it as well.
            case '\n': markup += "&#10;"; break;
            default: markup += c;
        }
    }
    return markup;
}

// The format must take exactly one double. snprintf cuts the result at 63 characters rather than
// run past the buffer.
std::string number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Peak memory is kept in KiB; 1536 KiB gives 1.5.
double peak_mib(const Judged& judged) { return static_cast<double>(judged.run.peak_kib) / 1024; }

std::string limits_line(const Results& results) {
    const Limits& limits = results.limits;
    // The shift by 20 turns bytes into whole MiB, rounding down: 268435456 bytes become 256. %g
    // drops trailing zeros, so a limit of half a second reads 0.5.
    return "time " + number("%g", limits.time_seconds) + " s (" + results.time_source + "), memory " +
           number("%g", static_cast<double>(limits.memory_bytes >> 20)) + " MiB, output " +
           number("%g", static_cast<double>(limits.output_bytes >> 20)) + " MiB, " + std::to_string(limits.processes) +
           " processes";
}

// Each run that was made, as (solution, test).
template <class Visit>
void each_run(const Results& results, Visit visit) {
    // The order is solution by solution, and test by test within each. Empty entries are passed
    // over, so a visitor cannot count on seeing (0, 0) first.
    for (std::size_t s = 0; s < results.solutions.size(); ++s)
        for (std::size_t t = 0; t < results.tests.size(); ++t)
            if (results.runs[s][t]) visit(s, t, *results.runs[s][t]);
}

// Judges a single verdict. Whether the solution as a whole met its expectation is for miss(), so a
// solution can have nothing but allowed verdicts and still miss.
bool allowed(const Solution& solution, Verdict verdict) {
    const std::vector<Verdict>& verdicts = solution.expectation->allowed;
    return std::find(verdicts.begin(), verdicts.end(), verdict) != verdicts.end();
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would hand out a shared static
    // one. The text is local time without a zone offset, 19 characters long, well within the
    // buffer.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// The classname must come already escaped, as it is written as it stands; the test name and
// message are escaped here. A verdict the expectation allows gives a passing case, even WA or TL.
void write_testcase(std::ostream& out, const std::string& classname, const std::string& test, const Solution& solution,
                    const Judged& judged) {
    out << "    <testcase name=\"" << escaped(test) << "\" classname=\"" << classname << "\" time=\""
        << number("%.3f", judged.run.cpu_seconds) << "\"";
    const Verdict verdict = judged.judgement.verdict;
    const std::string what = std::string(short_name(verdict)) + ": " + judged.judgement.message;
    // Asked before allowed(), so FL is an error whatever the expectation says: it speaks of the
    // checker or the jury's answer, not of the solution. tally_of keeps the same order.
    if (verdict == Verdict::fail)
        out << ">\n      <error message=\"" << escaped(what) << "\" type=\"FL\"/>\n    </testcase>\n";
    else if (!allowed(solution, verdict))
        out << ">\n      <failure message=\"" << escaped(what) << "\" type=\"" << short_name(verdict)
            << "\"/>\n    </testcase>\n";
    else out << "/>\n";
}

// The counts of one solution's test cases, or of the whole file.
struct Tally {
    // The fields' order matters: write_testsuite and write_junit unpack a Tally by position. The
    // count of tests includes the skipped ones.
    std::size_t tests = 0, failures = 0, errors = 0, skipped = 0;
    double seconds = 0;

    Tally& operator+=(const Tally& other) {
        tests += other.tests, failures += other.failures, errors += other.errors, skipped += other.skipped;
        seconds += other.seconds;
        return *this;
    }
};

// A case per test and the expectation's.
Tally tally_of(const Results& results, std::size_t s, const std::optional<std::string>& why) {
    // Starts at 1 for the closing "expectation" case, which fails when there is a reason in why.
    // With three tests, one refused, one with a verdict not allowed and a missed expectation, the
    // tally is 4 tests, 2 failures and 1 skipped.
    Tally tally{.tests = 1, .failures = why ? 1U : 0U};
    for (const auto& run : results.runs[s]) {
        ++tally.tests;
        if (!run) {
            ++tally.skipped;
            // An empty entry has no verdict or time to read, so the rest of the loop must not
            // touch it.
            continue;
        }
        if (run->judgement.verdict == Verdict::fail) ++tally.errors;
        else tally.failures += !allowed(results.solutions[s], run->judgement.verdict);
        tally.seconds += run->run.cpu_seconds;
    }
    return tally;
}

// The machines that made solution s's runs: this one when it made none.
std::string hosts_of(const Results& results, std::size_t s) {
    // A set names each machine once, however many runs it made, and in a fixed order.
    std::set<std::string> hosts;
    for (const auto& run : results.runs[s])
        if (run) hosts.insert(run->host);
    return hosts.empty() ? tools::host_name() : host_list(hosts);
}

void write_testsuite(std::ostream& out, const Results& results, std::size_t s, const std::string& time) {
    const Solution& solution = results.solutions[s];
    // Worked out once and used both for the tally and for the last case, so the failures in the
    // opening tag match the cases below it.
    const std::optional<std::string> why = miss(*solution.expectation, verdicts_of(results, s), results.tests);
    const auto [tests, failures, errors, skipped, seconds] = tally_of(results, s, why);
    // Escaped here once for all the cases of the suite; write_testcase must not escape it again,
    // or & would become &amp;amp;.
    const std::string classname = escaped(results.task + "." + solution.name);
    out << "  <testsuite name=\"" << escaped(solution.name) << "\" package=\"" << escaped(results.task) << "\" id=\""
        << s << "\" tests=\"" << tests << "\" failures=\"" << failures << "\" errors=\"" << errors << "\" skipped=\""
        << skipped << "\" time=\"" << number("%.3f", seconds) << "\" timestamp=\"" << time << "\" hostname=\""
        << escaped(hosts_of(results, s)) << "\">\n    <properties>\n      <property name=\"expectation\" value=\""
        << solution.expectation->name << "\"/>\n      <property name=\"limits\" value=\"" << limits_line(results)
        << "\"/>\n      <property name=\"measure\" value=\"" << escaped(measure_line(results.measure))
        << "\"/>\n    </properties>\n";
    for (std::size_t t = 0; t < results.tests.size(); ++t) {
        // Every test gets a case, run or not, so the number of cases equals the count given above.
        if (results.runs[s][t]) write_testcase(out, classname, results.tests[t], solution, *results.runs[s][t]);
        else
            out << "    <testcase name=\"" << escaped(results.tests[t]) << "\" classname=\"" << classname
                << "\" time=\"0\">\n      <skipped message=\"the solver refuses this test\"/>\n    </testcase>\n";
    }
    // The closing case carries the verdict on the solution as a whole, such as a wrong solution
    // that passed every test, which no single test's case could show.
    out << "    <testcase name=\"expectation\" classname=\"" << classname << "\" time=\"0\"";
    if (why) out << ">\n      <failure message=\"" << escaped(*why) << "\" type=\"expectation\"/>\n    </testcase>\n";
    else out << "/>\n";
    out << "    <system-out/>\n    <system-err/>\n  </testsuite>\n";
}

// The class names OK, WA and so on are the verdicts' short names as write_cell puts them in the
// class attribute; a verdict without a rule here stays uncoloured. "none" marks a run not made,
// and "missed" a row whose expectation was not met.
constexpr std::string_view page_style = R"(body { font: 14px sans-serif; margin: 1.5em; color: #222; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 2px 6px; text-align: center; white-space: nowrap; }
th.solution { text-align: left; }
td.verdict small { color: #444; }
.OK { background: #c8ecc8; } .WA, .PE { background: #f6c6c6; } .TL { background: #f9e0a8; }
.ML { background: #e2cdf2; } .RE { background: #f4b08f; } .OL { background: #c9d9f2; }
.FL { background: #777; color: #fff; } .none { background: #eee; }
tr.missed th.solution { color: #b00; }
)";

void write_cell(std::ostream& out, const std::optional<Judged>& run) {
    if (!run) {
        out << "<td class=\"verdict none\" title=\"not run: the solver refuses this test\">--</td>";
        return;
    }
    const std::string_view verdict = short_name(run->judgement.verdict);
    // The tooltip shows the judge's message, then a blank line and the captured standard error if
    // there was some.
    const std::string error = run->run.err.empty() ? "" : "\n\nthe end of its standard error:\n" + run->run.err;
    out << "<td class=\"verdict " << verdict << "\" title=\"" << escaped(run->judgement.message + error) << "\">"
        << verdict;
    // Without a run behind the verdict there are no figures to show, so the cell holds the verdict
    // alone. The factor 1024 turns the peak from KiB into the bytes that mebibytes takes.
    if (run->ran)
        out << "<br><small>" << number("%.2f s", run_seconds(*run)) << ", "
            << escaped(mebibytes(1024 * static_cast<double>(run->run.peak_kib))) << "</small>";
    out << "</td>";
}

}  // namespace

// This is the form the shards' reports are joined from, so it keeps what a reader needs to rebuild
// the results: the limits, the measure, each test's digest and the shard. A changed key or unit
// here has to be matched where the reports are read back.
void write_json(std::ostream& out, const Results& results) {
    out << "{\n  \"made_by\": " << json_string("suite-judge " + std::string(suite_version()))
        << ",\n  \"task\": " << json_string(results.task)
        << ",\n  \"limits\": {\"time_seconds\": " << number("%g", results.limits.time_seconds)
        << ", \"memory_mib\": " << (results.limits.memory_bytes >> 20)
        << ", \"output_mib\": " << (results.limits.output_bytes >> 20)
        << ", \"processes\": " << results.limits.processes << ", \"time_source\": " << json_string(results.time_source)
        << "},\n  \"measure\": " << json_string(measure_line(results.measure))
        << ",\n  \"one_command\": " << (results.one_command ? "true" : "false") << ",\n  \"shard\": ";
    // null says that the report covers the whole campaign.
    if (results.shard) out << "{\"index\": " << results.shard->index << ", \"count\": " << results.shard->count << "}";
    else out << "null";
    out << ",\n  \"tests\": [";
    for (std::size_t t = 0; t < results.tests.size(); ++t)
        out << (t ? "," : "") << "\n    {\"name\": " << json_string(results.tests[t])
            << ", \"digest\": " << json_string(results.digests[t]) << "}";
    out << "\n  ],\n  \"solutions\": [";
    for (std::size_t s = 0; s < results.solutions.size(); ++s) {
        const Solution& solution = results.solutions[s];
        out << (s ? "," : "") << "\n    {\"name\": " << json_string(solution.name) << ", \"command\": [";
        for (std::size_t k = 0; k < solution.program.argv.size(); ++k)
            out << (k ? ", " : "") << json_string(solution.program.argv[k]);
        out << "], \"expectation\": " << json_string(solution.expectation->name);
        // A shard holds too few of the runs to say.
        if (results.shard) out << ", \"as_expected\": null, \"miss\": null}";
        else {
            const std::optional<std::string> why = miss(*solution.expectation, verdicts_of(results, s), results.tests);
            out << ", \"as_expected\": " << (why ? "false" : "true")
                << ", \"miss\": " << (why ? json_string(*why) : "null") << "}";
        }
    }
    out << "\n  ],\n  \"runs\": [";
    // A flag rather than an index decides on the comma, because each_run skips empty entries: if
    // solution 0 did not run test 0, the first visit is some later pair.
    bool first = true;
    each_run(results, [&](std::size_t s, std::size_t t, const Judged& judged) {
        out << (first ? "" : ",") << "\n    {\"solution\": " << json_string(results.solutions[s].name)
            << ", \"test\": " << json_string(results.tests[t])
            << ", \"verdict\": " << json_string(short_name(judged.judgement.verdict))
            << ", \"ran\": " << (judged.ran ? "true" : "false")
            << ", \"cpu_seconds\": " << number("%.6f", judged.run.cpu_seconds)
            << ", \"wall_seconds\": " << number("%.6f", judged.run.wall_seconds)
            << ", \"wall_timeout\": " << (judged.run.wall_timeout ? "true" : "false")
            << ", \"peak_mib\": " << number("%.1f", peak_mib(judged)) << ", \"peak_kib\": " << judged.run.peak_kib
            << ", \"host\": " << json_string(judged.host) << ", \"message\": " << json_string(judged.judgement.message)
            << ", \"stderr\": " << json_string(judged.run.err) << "}";
        first = false;
    });
    out << "\n  ],\n  \"summary\": [";
    const std::vector<std::string> lines = summary(results);
    for (std::size_t k = 0; k < lines.size(); ++k) out << (k ? ", " : "") << json_string(lines[k]);
    out << "]\n}\n";
}

void write_junit(std::ostream& out, const Results& results) {
    // The root tag holds the totals and comes first, so every solution is tallied here and once
    // more in write_testsuite.
    Tally all;
    for (std::size_t s = 0; s < results.solutions.size(); ++s)
        all += tally_of(results, s, miss(*results.solutions[s].expectation, verdicts_of(results, s), results.tests));
    const auto [tests, failures, errors, skipped, seconds] = all;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"suite-judge " << escaped(results.task)
        << "\" tests=\"" << tests << "\" failures=\"" << failures << "\" errors=\"" << errors << "\" time=\""
        << number("%.3f", seconds) << "\">\n";
    // Taken once, so that all the suites of a file bear the same time.
    const std::string time = timestamp();
    for (std::size_t s = 0; s < results.solutions.size(); ++s) write_testsuite(out, results, s, time);
    out << "</testsuites>\n";
}

void write_html(std::ostream& out, const Results& results) {
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>suite-judge: "
        << escaped(results.task) << "</title>\n<style>\n"
        << page_style << "</style>\n</head>\n<body>\n<h1>suite-judge: " << escaped(results.task)
        << "</h1>\n<p class=\"limits\">Limits per run: " << limits_line(results)
        << "</p>\n<p class=\"measure\">Runs: " << escaped(measure_line(results.measure))
        << "</p>\n<ul class=\"summary\">\n";
    for (const std::string& line : summary(results)) out << "<li>" << escaped(line) << "</li>\n";
    out << "</ul>\n<table>\n<thead><tr><th class=\"solution\">solution</th><th>expects</th>";
    for (const std::string& test : results.tests) out << "<th>" << escaped(test) << "</th>";
    out << "</tr></thead>\n<tbody>\n";
    for (std::size_t s = 0; s < results.solutions.size(); ++s) {
        const Solution& solution = results.solutions[s];
        // miss() returns the reason for a missed expectation, or nothing when it was met, hence
        // the negation.
        const bool met = !miss(*solution.expectation, verdicts_of(results, s), results.tests);
        out << "<tr class=\"" << (met ? "met" : "missed") << "\"><th class=\"solution\">" << escaped(solution.name)
            << "</th><td>" << solution.expectation->label << "</td>";
        // The cells follow the runs and the headings the tests, so the columns line up only
        // because each row of runs has an entry, perhaps empty, for every test.
        for (const auto& run : results.runs[s]) write_cell(out, run);
        out << "</tr>\n";
    }
    out << "</tbody>\n</table>\n</body>\n</html>\n";
}

}  // namespace judge
