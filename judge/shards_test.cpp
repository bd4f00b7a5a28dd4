// suite-judge's shards: together they make exactly the runs of the campaign on
// one machine, and --merge joins their reports into its table, summary,
// reports and status; reports that are not the shards of one campaign are
// refused.

#include <gtest/gtest.h>

#include <regex>

#include "judge/judge_testing.hpp"
#include "tools/shard.hpp"

namespace {

using namespace judge_testing;
using testing_suite::read_file;
using testing_suite::write_file;

// What the judge prints, times aside: every figure, and the runs that the
// summary and the advice name as the slowest or the largest, since other runs
// may be when the same runs are made again.
std::string untimed(const std::string& text) {
    // The order of the three passes matters: the later patterns look for the T that this one puts
    // in place of a decimal figure. Only numbers with a decimal point are masked, so whole-number
    // counts, such as how many runs were OK, are still compared exactly.
    std::string masked = std::regex_replace(text, std::regex("[0-9]+\\.[0-9]+"), "T");
    // Drops the name of the run behind a time or size, up to the next semicolon or the end of the
    // line: "0.012 s on 003; more" is "T s on 003; more" after the first pass and "T s on ...;
    // more" after this one.
    masked = std::regex_replace(masked, std::regex("(T s|T MiB) on [^;\n]*"), "$1 on ...");
    // The suggested limit is a whole number, which the first pass leaves alone, so it is masked
    // here together with the text in parentheses: "takes 0.12 s (x); y suggests 2 s" ends as
    // "takes T s (...); y suggests ... s". The middle part, y, is kept and compared.
    return std::regex_replace(masked, std::regex("takes T s \\([^)]*\\); (.*) suggests [0-9]+ s"),
                              "takes T s (...); $1 suggests ... s");
}

// The number of runs a JSON report records, counted as plain text by their "verdict" keys. The
// search text includes the colon and the space after it, so the count depends on the report
// keeping that exact spacing.
std::size_t runs_in(const fs::path& report) {
    const std::string text = read_file(report);
    std::size_t count = 0;
    // Each search resumes one byte past the last match, so no key is counted twice and the loop
    // ends at the first search that finds nothing.
    for (std::size_t at = text.find("\"verdict\": "); at != std::string::npos; at = text.find("\"verdict\": ", at + 1))
        ++count;
    return count;
}

// Runs one campaign whole and in shards, and compares the two. The tests below differ only in the
// options and the number of shards they pass in.
class Shards : public Solutions {
protected:
    // The one-machine run with `options`, then each of `count` shards and
    // their merge with every report: both outputs and statuses agree, times
    // aside, and the shards made each run once.
    void expect_merge_as_one(const std::vector<std::string>& options, int count) {
        // The reference that the shards and the merge are measured against. Its JSON report gives
        // the number of runs to expect, its output and status what the merge must repeat.
        const auto one = run_program("suite-judge", "", with(options, {"--json", (root / "one.json").string()}));
        std::vector<std::string> merge = {"--merge"};
        std::size_t made = 0;
        for (int k = 1; k <= count; ++k) {
            const std::string shard = std::to_string(k) + "/" + std::to_string(count);
            const fs::path report = root / ("shard" + std::to_string(k) + ".json");
            const auto run = run_program("suite-judge", "", with(options, {"--shard", shard, "--json", report}));
            EXPECT_TRUE(
                std::regex_search(run.out, std::regex("\nshard " + std::to_string(k) + " of " + std::to_string(count) +
                                                      ": [0-9]+ runs made of the "
                                                      "[0-9]+ in its share[^\n]*; suite-judge --merge "
                                                      "joins the JSON reports of all [0-9]+\n$")))
                << run.out;
            // A shard must exit with 0 in each campaign tried here. The campaign's own status is
            // checked further down, where the merge has to return the same one as the single run.
            EXPECT_EQ(run.status, 0) << run.err;
            made += runs_in(report);
            merge.push_back(report);
        }
        // The sum over all shards is compared, since shares may differ in size: a run left out
        // lowers the sum, and one made twice raises it.
        EXPECT_EQ(made, runs_in(root / "one.json"));
        const fs::path json = root / "m.json", junit = root / "m.xml", html = root / "m.html";
        const auto merged =
            run_program("suite-judge", "", with(merge, {"--json", json, "--junit", junit, "--html", html}));
        // The merge is given nothing but the reports, none of the campaign's options, so whatever
        // it prints about tasks, limits and solutions has to come out of the JSON files.
        EXPECT_EQ(untimed(merged.out), untimed(one.out));
        EXPECT_EQ(merged.err, "");
        EXPECT_EQ(merged.status, one.status);
        EXPECT_EQ(runs_in(json), runs_in(root / "one.json"));
    }

    // The arguments with `more` options, before the command that follows "--".
    static std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
        // Without a "--" std::find returns the end and the options are simply appended, as happens
        // for the merge and for a table of solutions. With one they must go before it, or they
        // would become arguments of the judged command. The vector is taken by value, so the
        // caller's options stay unchanged for the next shard.
        args.insert(std::find(args.begin(), args.end(), "--"), more.begin(), more.end());
        return args;
    }
};

TEST_F(Shards, ATableOfSolutionsMergesAsOneMachineJudgesIt) {
    // Six solutions, which is the 6 passed to the report checker below; the 3 beside it is the
    // number of tests. Adding a solution here means changing that argument too.
    for (const char* name :
         {"accepted/right", "wrong_answer/wrong", "wrong_answer/malformed", "time_limit_exceeded/right-when-short",
          "run_time_error/segfault", "memory_limit_exceeded/memory.128"})
        add(name);
    std::vector<std::string> options = {"word", "--tests", tests, "--solutions", solutions};
    options.insert(options.end(), limits.begin(), limits.end());
    // More shards than cells in a row, and a last shard with fewer cells than the others.
    expect_merge_as_one(options, 4);
    // The checker has to stay silent. Both streams are compared with the empty string, so a
    // python3 that cannot be found, which env reports on standard error, fails the test as well.
    const auto reports = run_program("/usr/bin/env", "",
                                     {"python3", CHECK_REPORTS, (root / "m.json").string(), (root / "m.xml").string(),
                                      (root / "m.html").string(), "6", "3"});
    EXPECT_EQ(reports.out + reports.err, "");
}

TEST_F(Shards, OneCommandMergesAsOneMachineJudgesIt) {
    std::vector<std::string> options = {"word", "--tests", tests};
    options.insert(options.end(), limits.begin(), limits.end());
    // These go in last because everything after "--" belongs to the judged command; the shard and
    // report options are later inserted in front of it.
    options.insert(options.end(), {"--", JUDGE_FIXTURE, "right-when-short"});
    expect_merge_as_one(options, 2);
}

// The task's own solvers, with the cells of solvers that refuse a test, and
// the answers each shard makes with the main solver for its own runs.
TEST_F(Shards, TheTasksOwnSolversMergeAsOneMachineJudgesThem) {
    expect_merge_as_one({"tone", "--runs", "4", "--seed", "3"}, 3);
}

// Two shards' reports of a right solution on the three tests, and reports
// made from them by hand.
class Merge : public Solutions {
protected:
    // An assertion that fails in here ends the set-up and keeps the test body from running, so the
    // tests can rely on both reports having been made.
    void SetUp() override {
        Solutions::SetUp();
        add("accepted/right");
        for (const char* k : {"1", "2"}) {
            // The digit's distance from '1' is the index: "1" gives 0 and "2" gives 1, so shard[0]
            // holds the report of shard 1/2 and shard[1] that of 2/2.
            shard[*k - '1'] = root / (std::string("s") + k + ".json");
            ASSERT_EQ(judge_solutions(tests, {"--shard", std::string(k) + "/2", "--json", shard[*k - '1']}).status, 0);
        }
    }

    // The second shard's report with `from` replaced by `to` once, as `name`.
    fs::path edited(const std::string& name, const std::string& from, const std::string& to) {
        // Only the first occurrence is replaced, so a pattern has to hit the intended place first.
        // One that is not found fails the test, which keeps a case from passing on an unchanged
        // report after the format has changed; the copy is written all the same.
        std::string text = read_file(shard[1]);
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        write_file(root / name, text);
        return root / name;
    }

    // Indexed from 0 while the judge numbers shards from 1.
    fs::path shard[2];
};

TEST_F(Merge, RefusesWhatIsNotTheShardsOfOneCampaign) {
    // A valid report of the same campaign, but made without --shard, for the case that a whole
    // campaign's report cannot be merged.
    ASSERT_EQ(judge_solutions(tests, {"--json", root / "whole.json"}).status, 0);
    write_file(root / "text.json", "hello\n");
    write_file(root / "empty.json", "{}\n");
    // Brackets that match, so that only the depth can be at fault. The expected message names byte
    // 18, counted from 1: seventeen levels are accepted and the eighteenth is refused.
    write_file(root / "deep.json", std::string(100, '[') + std::string(100, ']'));
    const std::string whole = read_file(shard[1]);
    // Keeps 20 bytes from the start of "runs", which ends the text inside a string. If "runs" were
    // at offset 100, the file would hold 120 bytes and the message would name byte 121, one past
    // the last; hence the + 21 in the expected text.
    write_file(root / "cut.json", whole.substr(0, whole.find("\"runs\"") + 20));
    const std::string a = shard[0].string(), b = shard[1].string(), r = root.string() + "/";
    // The message names the first report given and the one that differs from it, so these cases
    // pass the untouched first shard before the edited second one.
    const auto campaigns = [&](const std::string& other, const std::string& what) {
        return a + " and " + other + " are not shards of one campaign: their " + what + " differ";
    };
    const auto not_a_report = [&](const std::string& file, const std::string& why) {
        return file + " is not a shard's report of suite-judge: " + why;
    };
    // Each case is a name, the reports given to --merge and the reason expected. An edited report
    // has a single change, so that only the check meant can refuse it. In the share case the
    // second shard's run on test 002 is relabelled 001, which belongs to the first shard.
    const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases = {
        {"another task",
         {a, edited("task.json", "\"task\": \"word\"", "\"task\": \"beams\"")},
         campaigns(r + "task.json", "tasks")},
        {"another test",
         {a, edited("test.json", "\"digest\": \"", "\"digest\": \"0")},
         campaigns(r + "test.json", "tests")},
        {"other limits",
         {a, edited("limits.json", "\"time_seconds\": 0.5", "\"time_seconds\": 1")},
         campaigns(r + "limits.json", "limits")},
        {"another solution",
         {a, edited("solution.json", "right\"]", "left\"]")},
         campaigns(r + "solution.json", "solutions")},
        {"more shards",
         {a, edited("count.json", "\"count\": 2", "\"count\": 3")},
         campaigns(r + "count.json", "numbers of shards")},
        {"a shard missing", {b}, "shard 1 of 2 is missing"},
        {"a shard twice", {a, b, a}, "shard 1 of 2 is given twice: " + a + " and " + a},
        {"not JSON", {a, r + "text.json"}, not_a_report(r + "text.json", "expected a value at byte 1")},
        {"another tool's JSON", {r + "empty.json"}, not_a_report(r + "empty.json", "no \"made_by\"")},
        {"JSON nested without end",
         {r + "deep.json"},
         not_a_report(r + "deep.json", "nesting deeper than a report's at byte 18")},
        {"a report cut short",
         {a, r + "cut.json"},
         not_a_report(r + "cut.json",
                      "the text ends inside a string at byte " + std::to_string(whole.find("\"runs\"") + 21))},
        {"a whole campaign's report", {r + "whole.json"}, not_a_report(r + "whole.json", "made without --shard")},
        {"a run outside its share",
         {a, edited("share.json", "\"test\": \"002\"", "\"test\": \"001\"")},
         not_a_report(r + "share.json", "a run outside the shard's share")},
        {"no such file", {a, r + "none.json"}, "cannot read " + r + "none.json: No such file or directory"},
    };
    for (const auto& [name, reports, why] : cases) {
        std::vector<std::string> args = {"--merge"};
        args.insert(args.end(), reports.begin(), reports.end());
        testing_suite::expect_case("suite-judge",
                                   {name, "", "", testing_suite::error_line("suite-judge", why), 2, args});
    }
}

// Times from two machines do not compare, and the advice that rests on them says so.
TEST_F(Merge, TheAdviceSaysWhenItsRunsCameFromSeveralHosts) {
    // The edit looks for this machine's name as the report spells it, so the name is taken from
    // tools::host_name() and not written out.
    const std::string host = tools::host_name();
    const fs::path elsewhere = edited("elsewhere.json", "\"host\": \"" + host + "\"", "\"host\": \"elsewhere\"");
    const auto merged = run_program("suite-judge", "", {"--merge", shard[0].string(), elsewhere.string()});
    // The hosts are expected in sorted order, whichever report came first: "alpha" would give
    // "alpha, elsewhere", and "node" would give "elsewhere, node".
    const std::string hosts = host < "elsewhere" ? host + ", elsewhere" : "elsewhere, " + host;
    EXPECT_NE(
        merged.out.find("; the accepted runs came from 2 hosts (" + hosts + "), whose times are not comparable\n"),
        std::string::npos)
        << merged.out;
    // Unlike a different task or different limits, a different host is no reason to refuse the
    // merge; it only adds the remark to the advice.
    EXPECT_EQ(merged.status, 0);
    // The same two reports unedited: with one host the remark must be missing altogether.
    const auto one_host = run_program("suite-judge", "", {"--merge", shard[0].string(), shard[1].string()});
    EXPECT_EQ(one_host.out.find("hosts"), std::string::npos) << one_host.out;
}

TEST_F(Merge, CommandLineMistakes) {
    const std::string usage =
        "usage: suite-judge TASK [TESTS] [LIMITS] [REPORTS] [--jobs J] [--solutions DIR | -- COMMAND [ARG...]]";
    // This message ends with the value as given and carries no usage line, unlike the other
    // mistakes below.
    const std::string k_of_n = "--shard needs K/N, whole numbers with 1 <= K <= N, not ";
    std::vector<testing_suite::Case> cases;
    // One value for each way to be wrong: K below 1, K above N, N of zero, no slash, no N, and a
    // sign. The loop variable hides the fixture's shard array inside the loop only.
    for (const char* shard : {"0/3", "4/3", "1/0", "x", "1/", "-1/2"})
        cases.push_back({std::string("--shard ") + shard,
                         "",
                         "",
                         testing_suite::error_line("suite-judge", k_of_n + "'" + shard + "'"),
                         2,
                         {"word", "--shard", shard, "--json", "r.json", "--", JUDGE_FIXTURE, "right"}});
    cases.push_back(
        {"a shard without its report",
         "",
         "",
         testing_suite::error_line("suite-judge", "--shard needs --json, the report that --merge joins; " + usage),
         2,
         {"word", "--shard", "1/2", "--", JUDGE_FIXTURE, "right"}});
    cases.push_back({"a shard's page",
                     "",
                     "",
                     testing_suite::error_line("suite-judge",
                                               "--html is written by --merge, from the reports of "
                                               "every shard; " +
                                                   usage),
                     2,
                     {"word", "--shard", "1/2", "--json", "r.json", "--html", "r.html", "--", JUDGE_FIXTURE, "right"}});
    cases.push_back(
        {"a merge without reports",
         "",
         "",
         testing_suite::error_line("suite-judge", "--merge needs the JSON reports of every shard; " + usage),
         2,
         {"--merge"}});
    // Only one of the two shards is given, yet the error expected is about the option: the command
    // line is refused before the missing shard is.
    cases.push_back({"a merge with limits",
                     "",
                     "",
                     testing_suite::error_line("suite-judge", "--time-limit has no meaning with --merge; " + usage),
                     2,
                     {"--merge", shard[0].string(), "--time-limit", "1"}});
    for (const auto& c : cases) testing_suite::expect_case("suite-judge", c);
    // suite-stress must refuse the same values in the same words, under its own name.
    for (const char* shard : {"0/3", "4/3", "1/0", "x"})
        testing_suite::expect_case("suite-stress",
                                   {std::string("--shard ") + shard,
                                    "",
                                    "",
                                    testing_suite::error_line("suite-stress", k_of_n + "'" + shard + "'"),
                                    2,
                                    {"word", "--shard", shard}});
}

}  // namespace
