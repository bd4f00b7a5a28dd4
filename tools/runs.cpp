/*
 * Carries out single runs of a campaign: gets a test's input, runs the solvers on it and records
 * the first thing found wrong. A Subject hides where the programs come from; suite_subject builds
 * one from a kit and own_subject from command lines. generated_run makes its input from the seed,
 * size and run number, while stored_run reads it from a file and validates it, and both end in
 * judge. A Run keeps apart a finding about the programs, an invalid stored input, and trouble that
 * kept the run from being carried out.
 */
#include "tools/runs.hpp"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "common/command_line.hpp"
#include "kit/validation.hpp"
#include "tools/file_reader.hpp"

namespace tools {

namespace {

// Text without a newline is taken whole, since find then returns npos. A line of 250 bytes comes
// back as its first 200 and three dots.
std::string first_line(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line.size() > 200 ? line.substr(0, 200) + "..." : line;
}

// The outcome carries the program's name within the subject, not the path or words it was run
// with, so that messages and lookups use the same name. The command must have at least one word.
suite::Outcome run_as(const Subject& subject, const std::string& program, const std::vector<std::string>& args,
                      const std::string& input, double limit) {
    const std::vector<std::string> words = subject.command(program, args);
    return suite::Outcome{run_child(words.front(), {words.begin() + 1, words.end()}, input, limit), program};
}

// Runs the solvers the test does not exclude and judges their outcomes.
void judge(const Subject& subject, double limit, Run& run) {
    // Kept apart from run.outcomes, which may already hold the writer's outcome; only solvers may
    // be compared with each other.
    std::vector<suite::Outcome> solvers;
    for (const std::string& solver : subject.solvers)
        if (std::find(run.test.excluded.begin(), run.test.excluded.end(), solver) == run.test.excluded.end())
            solvers.push_back(run_as(subject, solver, {}, run.test.input, limit));
    run.outcomes.insert(run.outcomes.end(), solvers.begin(), solvers.end());
    // A solver that failed or was cut off is reported as such, and the outputs are compared only
    // when all ended normally.
    run.finding = abnormal_end(solvers, limit);
    if (!run.finding) run.finding = subject.agree(run.test.input, solvers);
}

// Every solution's output against the first one's, by the checker.
suite::Disagreement against_the_first(const Checker& check, const std::string& input,
                                      const std::vector<suite::Outcome>& outcomes) {
    // Starts at the second outcome, as the first is the reference. With none or one the loop does
    // not run, so front() is not called on an empty list.
    for (std::size_t k = 1; k < outcomes.size(); ++k) {
        const suite::Check checked = check(input, outcomes[k].out, outcomes.front().out);
        if (checked.verdict != suite::CheckVerdict::ok)
            return outcomes[k].program + " disagrees with " + outcomes.front().program + ": " +
                   suite::check_line(checked);
    }
    return std::nullopt;
}

// The finding of a stored answer that the main solver's output no longer matches.
suite::Disagreement held_against_answer(const suite::Kit& kit, const std::filesystem::path& file, const Run& run) {
    const suite::Outcome* main = suite::outcome_of(run.outcomes, kit.main_solver);
    // Without a stored answer, or without an outcome of the main solver, which the test may
    // exclude, there is nothing to compare.
    if (!run.answer || !main) return std::nullopt;
    const suite::Check check = kit.check(run.test.input, main->out, *run.answer);
    if (check.verdict == suite::CheckVerdict::ok) return std::nullopt;
    return kit.main_solver + "'s output against the stored answer " + answer_file(file).filename().string() + ": " +
           suite::check_line(check);
}

// Keeps whatever went wrong in starting a program, for the tool to report.
template <class Work>
Run guarded(Run run, Work work) {
    // What work stored in the run before the exception stays there, such as the outcome of a
    // writer that had already ended.
    try {
        work(run);
    } catch (const std::exception& error) {
        run.trouble = error.what();
    }
    return run;
}

}  // namespace

// Works on a copy because replace_extension changes the path in place. 001.txt gives 001.a, and so
// would 001.in, so tests that differ only in extension share one answer.
std::filesystem::path answer_file(const std::filesystem::path& test) {
    return std::filesystem::path(test).replace_extension(".a");
}

bool is_answer_file(const std::filesystem::path& file) { return file.extension() == ".a"; }

// Gives either the main solver's output or the reason there is none. Passing the output to the
// checker as both output and answer finds text that is not an answer in form; it does not show
// that the answer is right.
JuryAnswer jury_answer(const suite::Kit& kit, const std::filesystem::path& bin, const std::string& input,
                       double limit) {
    const suite::Outcome main = run_program(bin, kit.main_solver, {}, input, limit);
    if (auto trouble = abnormal_end({main}, limit)) return {"", trouble};
    const suite::Check check = kit.check(input, main.out, main.out);
    if (check.verdict != suite::CheckVerdict::ok)
        return {"", kit.main_solver + "'s output is not ok against itself: " + suite::check_line(check)};
    return {main.out, std::nullopt};
}

void require_programs(const std::filesystem::path& bin, const std::vector<std::string>& programs) {
    // Folders usually carry the execute permission too, so access alone would accept one; the test
    // for a regular file rules that out.
    for (const auto& program : programs)
        if (!std::filesystem::is_regular_file(bin / program) || access((bin / program).c_str(), X_OK) != 0)
            usage_error("no program " + program + " in " + bin.string());
}

// In seconds, and for each program separately: a medium run with a writer and two solvers may take
// close to 90 s.
double time_limit(suite::Size size) { return size == suite::Size::small ? 10 : size == suite::Size::medium ? 30 : 120; }

suite::Outcome run_program(const std::filesystem::path& bin, const std::string& program,
                           const std::vector<std::string>& args, const std::string& input, double limit) {
    return suite::Outcome{run_child((bin / program).string(), args, input, limit), program};
}

// The subject holds a pointer and a reference to the kit, so the kit must outlive it; the folder
// is copied.
Subject suite_subject(const suite::Kit& kit, const std::filesystem::path& bin) {
    return {std::string(kit.task),
            &kit,
            kit.solvers,
            [&kit](std::uint64_t seed, suite::Size size, std::int64_t run) {
                // The random numbers depend only on the seed and the run number, so any run can be
                // repeated without those before it.
                suite::Random random(suite::run_seed(seed, run));
                return kit.generate(random, size);
            },
            [bin](const std::string& program, const std::vector<std::string>& args) {
                std::vector<std::string> words = {(bin / program).string()};
                words.insert(words.end(), args.begin(), args.end());
                return words;
            },
            kit.agree};
}

Subject own_subject(const std::vector<std::string>& generator, const std::vector<std::string>& solutions, Checker check,
                    const std::optional<std::vector<std::string>>& validator) {
    // Each program by its name, the command as given: its words.
    std::map<std::string, std::vector<std::string>> commands;
    // Joins the words with single spaces, so that the words ./gen and -x become the name "./gen
    // -x".
    const auto name_of = [](const std::vector<std::string>& words) {
        std::string name;
        for (const std::string& word : words) name += (name.empty() ? "" : " ") + word;
        return name;
    };
    const std::string writer = name_of(generator);
    commands[writer] = generator;
    Subject subject;
    subject.name = "own";
    for (const std::string& solution : solutions) {
        std::istringstream text(solution);
        std::vector<std::string> words;
        // Splits at whitespace only and knows no quoting: ./sol "a b" becomes three words, with
        // the quotes left in them.
        for (std::string word; text >> word;) words.push_back(word);
        commands[solution] = words;
        subject.solvers.push_back(solution);
    }
    // The input stays empty here and a writer is named instead, which write_input runs later. The
    // derived seed and the run number follow the generator's own words; the size is not passed on.
    subject.generate = [writer](std::uint64_t seed, suite::Size, std::int64_t run) {
        return suite::Test{"",
                           suite::Command{writer, {std::to_string(suite::run_seed(seed, run)), std::to_string(run)}}};
    };
    // Holds its own copy of the table, as the local one ends with this function. A name not in the
    // table makes at() throw.
    subject.command = [commands](const std::string& program, const std::vector<std::string>& args) {
        std::vector<std::string> words = commands.at(program);
        words.insert(words.end(), args.begin(), args.end());
        return words;
    };
    subject.agree = [check = std::move(check)](const std::string& input, const std::vector<suite::Outcome>& outcomes) {
        return against_the_first(check, input, outcomes);
    };
    // Status 0 accepts the input. Otherwise the text returned completes the sentence begun in
    // generated_run, as in "it exits with status 3: bad edge", with standard output quoted when
    // standard error is empty.
    if (validator)
        subject.reject = [words = *validator](const std::string& input) -> std::optional<std::string> {
            const ChildRun run =
                run_child(words.front(), {words.begin() + 1, words.end()}, input, time_limit(suite::Size::large));
            if (run.status == 0 && !run.timed_out) return std::nullopt;
            const std::string said = first_line(run.err.empty() ? run.out : run.err);
            return (run.timed_out ? std::string("runs past its time limit")
                                  : "exits with status " + std::to_string(run.status)) +
                   (said.empty() ? "" : ": " + said);
        };
    return subject;
}

std::optional<suite::Outcome> write_input(suite::Test& test, const Subject& subject, double limit) {
    if (!test.writer) return std::nullopt;
    suite::Outcome outcome = run_as(subject, test.writer->program, test.writer->args, "", limit);
    // The output becomes the input even when the writer failed, so callers pass the outcome to
    // abnormal_end before using it.
    test.input = outcome.out;
    return outcome;
}

// Reports the first outcome that went wrong. Timeout and excess output are asked about before the
// status, because a program stopped for either may also carry a nonzero status that would hide the
// cause.
suite::Disagreement abnormal_end(const std::vector<suite::Outcome>& outcomes, double limit) {
    for (const suite::Outcome& outcome : outcomes) {
        if (outcome.timed_out)
            return outcome.program + " runs past the " + std::to_string(static_cast<int>(limit)) + " s limit";
        if (outcome.too_much_output)
            return outcome.program + " writes more than " + std::to_string(output_limit_bytes >> 20) +
                   " MiB to one stream";
        if (outcome.status != 0)
            return outcome.program + " exits with status " + std::to_string(outcome.status) +
                   (outcome.err.empty() ? "" : ": " + first_line(outcome.err));
    }
    return std::nullopt;
}

// Makes the same test as generated_run for the same seed, size and run, but throws when the writer
// fails, as there is no Run to record it in.
std::string generated_input(const Subject& subject, std::uint64_t seed, suite::Size size, std::int64_t run) {
    suite::Test test = subject.generate(seed, size, run);
    if (const auto writer = write_input(test, subject, time_limit(size)))
        if (const auto trouble = abnormal_end({*writer}, time_limit(size)))
            throw std::runtime_error("run " + std::to_string(run) + ": " + *trouble);
    return test.input;
}

Run generated_run(const Subject& subject, std::uint64_t seed, suite::Size size, std::int64_t run) {
    return guarded(Run{subject.generate(seed, size, run)}, [&](Run& r) {
        const double limit = time_limit(size);
        if (auto writer = write_input(r.test, subject, limit)) {
            r.outcomes.push_back(*writer);
            // A failed writer ends the run here, before the validator or a solver sees its
            // incomplete input.
            if ((r.finding = abnormal_end(r.outcomes, limit))) return;
        }
        if (subject.reject)
            if (const auto why = subject.reject(r.test.input)) {
                r.finding = "the validator rejects the generator's test: it " + *why;
                return;
            }
        judge(subject, limit, r);
    });
}

Run stored_run(const Subject& subject, const std::filesystem::path& file, double limit) {
    // The subject must carry a kit, as the ones from suite_subject do, because the pointer is
    // followed without a test.
    const suite::Kit& kit = *subject.kit;
    tools::FileText stored = read_whole(file.string());
    Run run{suite::Test{std::move(stored.text), std::nullopt}};
    if (stored.trouble) {
        run.trouble = stored.trouble;
        return run;
    }
    const suite::Verdict verdict = suite::validate(kit, run.test.input, suite::Layout::any_whitespace);
    if (verdict.violation) {
        run.invalid = suite::verdict_line(file.string(), verdict);
        return run;
    }
    // Solvers that refuse this input are left out, so that their refusal does not count as a
    // failure.
    run.test.excluded = suite::refusing_solvers(verdict);
    // The answer is optional. It is read before any solver starts, so an unreadable one ends the
    // run at once.
    if (std::filesystem::exists(answer_file(file))) {
        tools::FileText answer = read_whole(answer_file(file).string());
        if (answer.trouble) {
            run.trouble = answer.trouble;
            return run;
        }
        run.answer = std::move(answer.text);
    }
    return guarded(std::move(run), [&](Run& r) {
        judge(subject, limit, r);
        // The stored answer is consulted only when the solvers ended normally and agreed, so the
        // earlier finding is not overwritten.
        if (!r.finding) r.finding = held_against_answer(kit, file, r);
    });
}

}  // namespace tools
