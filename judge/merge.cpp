/*
 * Reads the reports of a campaign's shards and joins them into one set of results. merge_reports
 * reads all the files, compares each with the first, checks that the shards are complete, and only
 * then copies runs into the first one's grid. That grid is indexed by the positions of solution
 * and test, which is why both lists must agree in content and order. Whatever does not fit is
 * thrown as std::runtime_error, and nothing is merged in part.
 */
#include "judge/merge.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "judge/json.hpp"
#include "tools/file_reader.hpp"

namespace judge {

namespace {

namespace fs = std::filesystem;
using Kind = Json::Kind;

// Refuses 1.5 because it differs from its floor, NaN because it is unequal even to itself, and
// infinity because it is above `highest`. Bounds should be exact as doubles, as those used here
// are.
std::int64_t whole(const Json& object, std::string_view name, std::int64_t lowest, std::int64_t highest) {
    const double value = object.at(name, Kind::number).number;
    // Compared as doubles first: a double beyond the int64 range must not be converted.
    if (value != std::floor(value) || value < static_cast<double>(lowest) || value > static_cast<double>(highest))
        throw std::runtime_error("\"" + std::string(name) + "\" is not a whole number from " + std::to_string(lowest) +
                                 " to " + std::to_string(highest));
    return static_cast<std::int64_t>(value);
}

// The reference points into the parsed report, so it is valid only as long as that Json lives.
const std::string& text(const Json& object, std::string_view name) { return object.at(name, Kind::string).text; }

// The loop relies on the enumerators running from 0 without gaps and on `fail` being the last; one
// added after it would not be found.
Verdict verdict_named(const std::string& name) {
    for (int k = 0; k <= static_cast<int>(Verdict::fail); ++k)
        if (short_name(static_cast<Verdict>(k)) == name) return static_cast<Verdict>(k);
    throw std::runtime_error("an unknown verdict \"" + name + "\"");
}

Measure measure_named(const std::string& line) {
    for (Measure measure : {Measure::control_group, Measure::rlimits, Measure::no_sandbox})
        if (measure_line(measure) == line) return measure;
    throw std::runtime_error("an unknown measure \"" + line + "\"");
}

// The result is not null: an unknown name throws. difference counts on this when it reads the
// names of two expectations.
const Expectation* expectation_of(const std::string& name) {
    if (name == may_differ().name) return &may_differ();
    if (const Expectation* expectation = expectation_named(name)) return expectation;
    throw std::runtime_error("an unknown expectation \"" + name + "\"");
}

// The position of the entry named `name`.
std::size_t position(const std::vector<std::string>& names, const std::string& name, const std::string& what) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) throw std::runtime_error("a run of an unknown " + what + " \"" + name + "\"");
    return static_cast<std::size_t>(found - names.begin());
}

Limits limits_of(const Json& limits) {
    const double seconds = limits.at("time_seconds", Kind::number).number;
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(seconds > 0 && seconds <= 86400)) throw std::runtime_error("\"time_seconds\" is not from 0 to a day");
    // At most 2^40 MiB, so that the shift by 20 below gives at most 2^60 bytes, which fits an
    // int64. A report's 64 MiB becomes 67108864.
    constexpr std::int64_t most_mib = std::int64_t{1} << 40;
    return {seconds, whole(limits, "memory_mib", 1, most_mib) << 20, whole(limits, "output_mib", 1, most_mib) << 20,
            whole(limits, "processes", 1, 65536)};
}

void read_tests(const Json& report, Results& results) {
    for (const Json& test : report.at("tests", Kind::array).items) {
        results.tests.push_back(text(test, "name"));
        results.digests.push_back(text(test, "digest"));
    }
}

void read_solutions(const Json& report, Results& results) {
    for (const Json& solution : report.at("solutions", Kind::array).items) {
        Program program;
        for (const Json& word : solution.at("command", Kind::array).items) {
            if (word.kind != Kind::string) throw std::runtime_error("a command word that is not a string");
            program.argv.push_back(word.text);
        }
        // front() on the next line needs at least one word.
        if (program.argv.empty()) throw std::runtime_error("an empty command");
        program.path = program.argv.front();
        results.solutions.push_back(
            {text(solution, "name"), std::move(program), expectation_of(text(solution, "expectation"))});
    }
}

// Takes the verdict as the shard gave it instead of judging again: the report supplies only some
// of the run's figures, and the others, such as its output, signal and exit status, keep their
// defaults here.
Judged judged_of(const Json& run) {
    const LimitedRun limited{.err = text(run, "stderr"),
                             .cpu_seconds = run.at("cpu_seconds", Kind::number).number,
                             .wall_seconds = run.at("wall_seconds", Kind::number).number,
                             .peak_kib = whole(run, "peak_kib", 0, std::int64_t{1} << 50),
                             .wall_timeout = run.at("wall_timeout", Kind::boolean).boolean};
    return {{verdict_named(text(run, "verdict")), text(run, "message")},
            limited,
            run.at("ran", Kind::boolean).boolean,
            text(run, "host")};
}

// Needs the shard, the tests and the solutions read before it: they give the grid its size, the
// names their positions and in_share its answer. A cell without a run stays empty.
void read_runs(const Json& report, Results& results) {
    std::vector<std::string> names;
    for (const Solution& solution : results.solutions) names.push_back(solution.name);
    results.runs.assign(names.size(), std::vector<std::optional<Judged>>(results.tests.size()));
    for (const Json& run : report.at("runs", Kind::array).items) {
        const std::size_t s = position(names, text(run, "solution"), "solution"),
                          t = position(results.tests, text(run, "test"), "test");
        if (!in_share(results, s, t)) throw std::runtime_error("a run outside the shard's share");
        if (results.runs[s][t]) throw std::runtime_error("a run given twice");
        results.runs[s][t] = judged_of(run);
    }
}

// A shard's report as its results.
Results read_shard(const Json& report) {
    const std::string& made_by = text(report, "made_by");
    if (!made_by.starts_with("suite-judge ")) throw std::runtime_error("made by " + made_by);
    // Looked up with find first so that a null gets a message of its own; a missing field or one
    // of another kind is left to at(), which throws.
    const Json* given = report.find("shard");
    if (given && given->kind == Kind::null) throw std::runtime_error("made without --shard");
    const Json& shard = report.at("shard", Kind::object);
    Results results;
    const std::int64_t count = whole(shard, "count", 1, 999999999);
    results.shard = tools::Shard{whole(shard, "index", 1, count), count};
    results.task = text(report, "task");
    const Json& limits = report.at("limits", Kind::object);
    results.limits = limits_of(limits);
    results.time_source = text(limits, "time_source");
    results.measure = measure_named(text(report, "measure"));
    results.one_command = report.at("one_command", Kind::boolean).boolean;
    read_tests(report, results);
    read_solutions(report, results);
    // merge_reports looks only at runs[0] when one command was judged, so exactly one solution
    // must be there.
    if (results.one_command && results.solutions.size() != 1)
        throw std::runtime_error("one command judged, but not one solution");
    read_runs(report, results);
    return results;
}

// What two shards' reports disagree on, so that they are not of one campaign;
// nothing when they agree.
std::optional<std::string> difference(const Results& a, const Results& b) {
    const auto same_limits = [](const Limits& x, const Limits& y) {
        return x.time_seconds == y.time_seconds && x.memory_bytes == y.memory_bytes &&
               x.output_bytes == y.output_bytes && x.processes == y.processes;
    };
    // The path needs no comparison, as read_solutions takes it from the first word of argv.
    // Expectations are compared by name, not by address.
    const auto same_solution = [](const Solution& x, const Solution& y) {
        return x.name == y.name && x.program.argv == y.program.argv && x.expectation->name == y.expectation->name;
    };
    if (a.task != b.task) return "tasks";
    if (a.shard->count != b.shard->count) return "numbers of shards";
    if (a.tests != b.tests || a.digests != b.digests) return "tests";
    if (!same_limits(a.limits, b.limits) || a.time_source != b.time_source) return "limits";
    if (a.measure != b.measure) return "measures of the runs";
    if (a.one_command != b.one_command ||
        !std::equal(a.solutions.begin(), a.solutions.end(), b.solutions.begin(), b.solutions.end(), same_solution))
        return "solutions";
    return std::nullopt;
}

Results read_file(const fs::path& file) {
    const tools::FileText read = tools::read_whole(file.string());
    if (read.trouble) throw std::runtime_error(*read.trouble);
    // Text that is not JSON and JSON of the wrong shape both get the file's name here; trouble in
    // reading the file is thrown above as it stands.
    try {
        return read_shard(parse_json(read.text));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + " is not a shard's report of suite-judge: " + error.what());
    }
}

}  // namespace

// Needs at least one file, since the first report is the measure for the others. The order of the
// files does not matter to the shards' numbering.
Results merge_reports(const std::vector<fs::path>& files) {
    std::vector<Results> shards;
    for (const fs::path& file : files) shards.push_back(read_file(file));
    for (std::size_t k = 1; k < shards.size(); ++k)
        if (const auto what = difference(shards.front(), shards[k]))
            throw std::runtime_error(files.front().string() + " and " + files[k].string() +
                                     " are not shards of one campaign: their " + *what + " differ");
    const std::int64_t count = shards.front().shard->count;
    std::map<std::int64_t, std::size_t> given;  // the report of each shard
    for (std::size_t k = 0; k < shards.size(); ++k) {
        // emplace leaves an existing entry alone, so on a duplicate `place` still leads to the
        // earlier file and the message can name both.
        const auto [place, first] = given.emplace(shards[k].shard->index, k);
        if (!first)
            throw std::runtime_error("shard " + std::to_string(place->first) + " of " + std::to_string(count) +
                                     " is given twice: " + files[place->second].string() + " and " + files[k].string());
    }
    // The map is sorted by index, so the first gap is the lowest missing shard: with 1, 2 and 4 of
    // 4, expected stops at 3. With all four it ends at 5, above count, and nothing is missing.
    std::int64_t expected = 1;
    for (const auto& [index, k] : given) {
        if (index != expected) break;
        ++expected;
    }
    if (expected <= count)
        throw std::runtime_error("shard " + std::to_string(expected) + " of " + std::to_string(count) + " is missing");
    // The first report is moved from, so the loop starts at 1 and does not touch it again. Only
    // cells that hold a run are copied over, or an empty one would wipe out another shard's run.
    Results merged = std::move(shards.front());
    for (std::size_t k = 1; k < shards.size(); ++k)
        for (std::size_t s = 0; s < merged.solutions.size(); ++s)
            for (std::size_t t = 0; t < merged.tests.size(); ++t)
                if (shards[k].runs[s][t]) merged.runs[s][t] = std::move(shards[k].runs[s][t]);
    // The results now stand for the whole campaign and no longer for a share of it.
    merged.shard = std::nullopt;
    // Only a solver of the suite that refuses a test leaves its cell without a run.
    for (std::size_t t = 0; merged.one_command && t < merged.tests.size(); ++t)
        if (!merged.runs[0][t]) throw std::runtime_error("no shard's report holds the run on test " + merged.tests[t]);
    return merged;
}

}  // namespace judge
