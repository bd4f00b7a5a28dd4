// Runs every solver of a task on generated inputs, applies the task's agreement
// rule, and keeps the first input on which the solvers disagree.

#include "common/child_process.hpp"
#include "common/fail.hpp"
#include "stress/keep.hpp"
#include "stress/options.hpp"
#include "stress/progress.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

namespace {

using namespace stress;
namespace fs = std::filesystem;

// A solver that runs longer than this on one input counts as hanging.
double time_limit(Size size) { return size == Size::small ? 10 : size == Size::medium ? 30 : 120; }

// The link names the running executable itself, so the solvers beside it are found from any
// current directory.
fs::path default_bin() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) fail("cannot find the folder of stress itself: " + error.message());
    return self.parent_path();
}

// Run before the first test, so a missing program ends the whole session at once and not partway
// through.
void require_programs(const fs::path& bin, const std::vector<std::string>& programs) {
    for (const auto& program : programs)
        if (!fs::is_regular_file(bin / program) || access((bin / program).c_str(), X_OK) != 0)
            fail("no program " + program + " in " + bin.string());
}

// Without a newline, find gives npos and the whole text is taken. The cut at 200 characters keeps
// a finding short.
std::string first_line(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line.size() > 200 ? line.substr(0, 200) + "..." : line;
}

// A run that did not end normally is a finding by itself.
Disagreement abnormal_end(const std::vector<Outcome>& outcomes, double limit) {
    // The first abnormal outcome in the list is the one reported. A forced stop is looked for
    // before the exit status, so it is named as such whatever status the child left.
    for (const Outcome& outcome : outcomes) {
        if (outcome.timed_out) return outcome.solver + " runs past the " + std::to_string(int(limit)) + " s limit";
        if (outcome.too_much_output)
            return outcome.solver + " writes more than " + std::to_string(output_limit_bytes >> 20) +
                   " MiB to one stream";
        if (outcome.status != 0)
            return outcome.solver + " exits with status " + std::to_string(outcome.status) +
                   (outcome.err.empty() ? "" : ": " + first_line(outcome.err));
    }
    return std::nullopt;
}

// A program that cannot be started is a fault of the setup, not a finding about a solver, so the
// exception ends the session through fail().
Outcome run_named(const fs::path& bin, const std::string& program, const std::vector<std::string>& args,
                  const std::string& input, double limit) {
    try {
        return Outcome{run_child((bin / program).string(), args, input, limit), program};
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000);
    return text;
}

// Sorts the lists in place, which is why times is not const. A solver that was excluded from every
// run gets an empty list here and is shown with 0 runs.
void print_summary(const Task& task, std::map<std::string, std::vector<double>>& times) {
    for (const auto& solver : task.solvers) {
        auto& list = times[solver];
        std::sort(list.begin(), list.end());
        // For an even count this is the upper of the two middle values: of four runs, the third
        // fastest.
        const double median = list.empty() ? 0 : list[list.size() / 2];
        std::cout << solver << ": " << list.size() << " runs, median " << milliseconds(median) << ", max "
                  << milliseconds(list.empty() ? 0 : list.back()) << "\n";
    }
}

// Goes through the runs in order and returns 1 at the first finding, after keeping it, or 0 with
// the time summary when all runs agree.
int stress_runs(const Options& options) {
    const Task& task = *options.task;
    const fs::path bin = options.bin.empty() ? default_bin() : fs::path(options.bin);
    std::vector<std::string> programs = task.solvers;
    // The maker is no solver of the task, but its output is the input the solvers get.
    if (task.name == "tiles") programs.push_back("tiles-maker");
    require_programs(bin, programs);
    // A --keep folder that cannot be made must not wait for the first finding.
    if (!options.keep.empty()) {
        std::error_code error;
        fs::create_directories(options.keep, error);
        if (error || !fs::is_directory(options.keep))
            fail("cannot use " + options.keep + " as the --keep folder" + (error ? ": " + error.message() : ""));
    }
    const double limit = time_limit(options.size);
    Progress progress(task.name, options.runs, isatty(STDERR_FILENO));
    std::map<std::string, std::vector<double>> times;
    for (std::int64_t run = 1; run <= options.runs; ++run) {
        progress.starting(run);
        // Each run has its own generator, seeded from the session seed and the run number, so what
        // one run draws does not shift the tests of later runs.
        Random random(run_seed(options.seed, run));
        Test test = task.generate(random, options.size);
        std::vector<Outcome> outcomes;
        // Maker arguments mean that the generator left the input to tiles-maker. Its outcome goes
        // into the list so that an abnormal end of the maker is kept and reported like a solver's.
        if (!test.maker_args.empty()) {
            outcomes.push_back(run_named(bin, "tiles-maker", test.maker_args, "", limit));
            test.input = outcomes.back().out;
        }
        // For a task without a maker the list is still empty here, and there is no finding.
        Disagreement finding = abnormal_end(outcomes, limit);
        if (!finding) {
            // Takes the maker's outcome out again, so it is neither compared with the solvers'
            // outputs nor timed in the summary.
            outcomes.clear();
            for (const auto& solver : task.solvers)
                if (std::find(test.excluded.begin(), test.excluded.end(), solver) == test.excluded.end())
                    outcomes.push_back(run_named(bin, solver, {}, test.input, limit));
            finding = abnormal_end(outcomes, limit);
            // The outputs are compared once every solver has ended normally; output cut short by a
            // forced stop would say nothing about agreement.
            if (!finding) finding = task.agree(test.input, outcomes);
        }
        progress.finished(run, finding ? 1 : 0);
        if (finding) {
            const fs::path folder = keep_run(options, run, test, outcomes, *finding);
            std::cout << "run " << run << ": " << *finding << "; kept in " << folder.string()
                      << "; repeat: " << repeat_command(options, run) << std::endl;
            return 1;
        }
        // Reached when the run had no finding. An excluded solver adds no time, so run counts in
        // the summary can differ between solvers.
        for (const Outcome& outcome : outcomes) times[outcome.solver].push_back(outcome.seconds);
    }
    print_summary(task, times);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Covers reading the options as well as the runs, so running out of memory in either gives a
    // plain message.
    try {
        return stress_runs(read_options(argc, argv));
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
}
