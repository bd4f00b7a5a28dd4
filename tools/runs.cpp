#include "tools/runs.hpp"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "common/command_line.hpp"
#include "kit/validation.hpp"
#include "tools/file_reader.hpp"

namespace tools {

namespace {

std::string first_line(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line.size() > 200 ? line.substr(0, 200) + "..." : line;
}

// Runs the solvers the test does not exclude and judges their outcomes.
void judge(const suite::Kit& kit, const std::filesystem::path& bin, double limit, Run& run) {
    std::vector<suite::Outcome> solvers;
    for (const std::string& solver : kit.solvers)
        if (std::find(run.test.excluded.begin(), run.test.excluded.end(), solver) == run.test.excluded.end())
            solvers.push_back(run_program(bin, solver, {}, run.test.input, limit));
    run.outcomes.insert(run.outcomes.end(), solvers.begin(), solvers.end());
    run.finding = abnormal_end(solvers, limit);
    if (!run.finding) run.finding = kit.agree(run.test.input, solvers);
}

// The finding of a stored answer that the main solver's output no longer matches.
suite::Disagreement held_against_answer(const suite::Kit& kit, const std::filesystem::path& file, const Run& run) {
    const suite::Outcome* main = suite::outcome_of(run.outcomes, kit.main_solver);
    if (!run.answer || !main) return std::nullopt;
    const suite::Check check = kit.check(run.test.input, main->out, *run.answer);
    if (check.verdict == suite::CheckVerdict::ok) return std::nullopt;
    return kit.main_solver + "'s output against the stored answer " + answer_file(file).filename().string() + ": " +
           suite::check_line(check);
}

// Keeps whatever went wrong in starting a program, for the tool to report.
template <class Work>
Run guarded(Run run, Work work) {
    try {
        work(run);
    } catch (const std::exception& error) {
        run.trouble = error.what();
    }
    return run;
}

}  // namespace

std::filesystem::path answer_file(const std::filesystem::path& test) {
    return std::filesystem::path(test).replace_extension(".a");
}

bool is_answer_file(const std::filesystem::path& file) { return file.extension() == ".a"; }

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
    for (const auto& program : programs)
        if (!std::filesystem::is_regular_file(bin / program) || access((bin / program).c_str(), X_OK) != 0)
            usage_error("no program " + program + " in " + bin.string());
}

double time_limit(suite::Size size) { return size == suite::Size::small ? 10 : size == suite::Size::medium ? 30 : 120; }

suite::Outcome run_program(const std::filesystem::path& bin, const std::string& program,
                           const std::vector<std::string>& args, const std::string& input, double limit) {
    return suite::Outcome{run_child((bin / program).string(), args, input, limit), program};
}

std::optional<suite::Outcome> write_input(suite::Test& test, const std::filesystem::path& bin, double limit) {
    if (!test.writer) return std::nullopt;
    suite::Outcome outcome = run_program(bin, test.writer->program, test.writer->args, "", limit);
    test.input = outcome.out;
    return outcome;
}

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

std::string generated_input(const suite::Kit& kit, std::uint64_t seed, suite::Size size, std::int64_t run,
                            const std::filesystem::path& bin) {
    suite::Random random(suite::run_seed(seed, run));
    suite::Test test = kit.generate(random, size);
    if (const auto writer = write_input(test, bin, time_limit(size)))
        if (const auto trouble = abnormal_end({*writer}, time_limit(size)))
            throw std::runtime_error("run " + std::to_string(run) + ": " + *trouble);
    return test.input;
}

Run generated_run(const suite::Kit& kit, std::uint64_t seed, suite::Size size, std::int64_t run,
                  const std::filesystem::path& bin) {
    suite::Random random(suite::run_seed(seed, run));
    return guarded(Run{kit.generate(random, size)}, [&](Run& r) {
        const double limit = time_limit(size);
        if (auto writer = write_input(r.test, bin, limit)) {
            r.outcomes.push_back(*writer);
            if ((r.finding = abnormal_end(r.outcomes, limit))) return;
        }
        judge(kit, bin, limit, r);
    });
}

Run stored_run(const suite::Kit& kit, const std::filesystem::path& file, const std::filesystem::path& bin,
               double limit) {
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
    run.test.excluded = suite::refusing_solvers(verdict);
    if (std::filesystem::exists(answer_file(file))) {
        tools::FileText answer = read_whole(answer_file(file).string());
        if (answer.trouble) {
            run.trouble = answer.trouble;
            return run;
        }
        run.answer = std::move(answer.text);
    }
    return guarded(std::move(run), [&](Run& r) {
        judge(kit, bin, limit, r);
        if (!r.finding) r.finding = held_against_answer(kit, file, r);
    });
}

}  // namespace tools
