// suite-judge end to end: a solution that misbehaves on purpose, one way at a
// time, gets its verdict on every test; the summary line and the exit status;
// the table of a folder of solutions and its reports; the command-line
// mistakes. What the sandbox shuts out is in sandbox_test.cpp.
#include <regex>
#include <tuple>

#include "judge/judge_testing.hpp"
#include "tools/kits.hpp"

namespace {

using namespace judge_testing;

// Each row is one call of the judge, checked on the verdicts, on a part of the first message and
// on the exit status, which is 1 as soon as one test is not OK. The figures in the messages follow
// from the short limits of judge_testing.hpp: 0.5 s, 64 MiB and 1 MiB of output.
TEST_F(Judge, EachMisbehaviourGetsItsVerdict) {
    struct Row {
        std::vector<std::string> mode;
        bool one_test;
        std::string verdicts, message;  // part of the first test's message
    };
    // The wall time is computed, not measured: judgement_of prints twice the time limit plus 1, so
    // 0.5 s gives "stopped after 2.0 s". The text for busy ends at "processor time " because both
    // time-limit messages hold those words, whichever of the two stops comes first.
    const std::vector<Row> rows = {
        {{"right"}, false, "OK OK OK", "ok 'zs'"},
        {{"wrong"}, false, "WA WA WA", "wrong answer expected 'zs', found 'xzs'"},
        {{"malformed"}, false, "PE PE PE", "presentation error text after the answer: 'zs'"},
        {{"close-input"}, false, "PE PE PE", "presentation error expected a word, found the end of the output"},
        {{"right-when-short"}, false, "WA OK OK", "wrong answer expected 'zs', found 'xzs'"},
        // Stopped by the processor-time rlimit, or by the wall-clock timer on a busy machine.
        {{"busy"}, true, "TL", "processor time "},
        {{"sleep"}, true, "TL", "stopped after 2.0 s of wall time"},
        {{"memory", "128"}, false, "ML ML ML", " MiB, above the limit of 64.0 MiB"},
        // 16 MiB, twice the usual stack, leaves room for the spawner's pages in the sanitizer build.
        {{"recursion", "16"}, false, "OK OK OK", "ok 'zs'"},
        {{"writer"}, false, "OL OL OL", "more than 1.0 MiB of output"},
        // A runtime error's message ends with the last line of its standard error.
        {{"exit-3"}, false, "RE RE RE", "exit status 3: 'the last line'"},
        {{"segfault"}, false, "RE RE RE", "killed by signal 11 (Segmentation fault)"},
    };
    for (const Row& row : rows) {
        const auto run = judge(row.one_test ? one : tests, row.mode);
        const auto [verdicts, messages] = verdicts_of(run.out);
        EXPECT_EQ(verdicts, row.verdicts) << row.mode[0] << "\n" << run.out << run.err;
        // Only the text before the first newline is searched, so the message has to come from test
        // 001; for right-when-short that is the one test that fails.
        EXPECT_NE(messages.substr(0, messages.find('\n')).find(row.message), std::string::npos)
            << row.mode[0] << ": " << messages;
        EXPECT_EQ(run.status, row.verdicts == "OK OK OK" ? 0 : 1) << row.mode[0];
    }
}

TEST_F(Judge, SummarisesTheVerdicts) {
    const auto run = judge(tests, {"right-when-short"});
    // The slowest OK can be on 002 or 003 but not on 001, which is WA, while the peak is taken
    // over the three tests whatever their verdict. The newline and $ at the end tie the summary to
    // the end of the output.
    const std::regex summary(
        "\nruns: sandbox; [^\n]*\n2 of 3 OK; WA on 001; slowest OK [0-9]+\\.[0-9]{2} s on 00[23]; peak "
        "[0-9]+\\.[0-9] MiB on 00[1-3]\n$");
    EXPECT_TRUE(std::regex_search(run.out, summary)) << run.out;
    EXPECT_TRUE(run.out.starts_with("001 WA ")) << run.out;
    EXPECT_EQ(run.status, 1);

    // Tests run at once are reported as a serial run reports them.
    const auto parallel = judge(tests, {"right-when-short"}, {"--jobs", "3"});
    // The outputs cannot be compared whole, since times and peaks vary from run to run.
    // verdicts_of drops these figures and keeps the order of the tests.
    EXPECT_EQ(verdicts_of(parallel.out), verdicts_of(run.out));
}

// Without an answer beside a test, or for generated tests, the main solver's
// output is the answer; a broken stored answer is the preparer's fault, FL.
TEST_F(Judge, AnswersComeFromTheMainSolverWhenNoneIsStored) {
    const fs::path bare = root / "bare";
    fs::create_directories(bare);
    fs::copy(tests / "001.txt", bare);
    EXPECT_EQ(verdicts_of(judge(bare, {"right"}).out).first, "OK");

    // Without --tests the judge generates its tests, two for --runs 2, and numbers them from 001
    // like those of a folder.
    const auto generated = run_program("suite-judge", "", {"word", "--runs", "2", "--", JUDGE_FIXTURE, "malformed"});
    EXPECT_TRUE(generated.out.starts_with("001 PE ")) << generated.out;
    EXPECT_EQ(verdicts_of(generated.out).first, "PE PE");
    EXPECT_EQ(generated.status, 1);

    // The folder `one` holds copies, so `tests` keeps its good answer. The fixture runs in its
    // right mode, which leaves the three letters of "xyz" as the only cause of the FL.
    testing_suite::write_file(one / "001.a", "xyz\n");
    const auto [verdicts, messages] = verdicts_of(judge(one, {"right"}).out);
    EXPECT_EQ(verdicts, "FL");
    EXPECT_EQ(messages, "fail the answer 'xyz' is not an ending of one or two letters of the word\n");
}

// A program that cannot be started is a runtime error that says why; python's
// own line on an unknown script ends the message.
TEST_F(Judge, ProgramsThatCannotStart) {
    const fs::path garbage = root / "garbage";
    // These bytes begin neither an ELF file nor a #! script, so the kernel refuses them with
    // ENOEXEC, worded "Exec format error".
    testing_suite::write_file(garbage, std::string("\x01\x02\x03\x04", 4));
    // Without the execute bits the judge would turn the command down as "no executable file" with
    // status 2, and no run would be tried.
    fs::permissions(garbage, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                 fs::perms::group_read | fs::perms::others_read);
    const auto unknown = run_program("suite-judge", "", {"word", "--tests", one, "--", garbage});
    EXPECT_EQ(verdicts_of(unknown.out).second, "cannot start " + garbage.string() + ": Exec format error\n")
        << unknown.out << unknown.err;

    // Here the program does start: python3 is found, misses the script itself and exits with 2.
    // The expected text stops at the quote before the path, since what follows depends on the
    // working directory and python's version.
    const auto python = run_program("suite-judge", "", {"word", "--tests", one, "--", "python3", "nosuch.py"});
    EXPECT_EQ(verdicts_of(python.out).first, "RE") << python.out << python.err;
    EXPECT_NE(verdicts_of(python.out).second.find("exit status 2: 'python3: can't open file '"), std::string::npos)
        << python.out;
}

TEST_F(Judge, CommandLineMistakes) {
    // Most of the messages below end with this line; the three on a malformed number
    // (--memory-limit 0, --processes 0, --time-limit x) do not. It must match the program's own
    // text exactly.
    const std::string usage =
        "usage: suite-judge TASK [TESTS] [LIMITS] [REPORTS] [--jobs J] [--solutions DIR | -- COMMAND [ARG...]]";
    // `slow` is not among the folder names the judge knows. `accepted` is one of them but holds
    // nothing, so that case gets past the names and fails for want of a solution.
    const fs::path unknown = root / "unknown", empty = root / "empty";
    fs::create_directories(unknown / "slow");
    fs::create_directories(empty / "accepted");
    // The values that are too large lie a little above their bounds: 70000 characters against 64
    // KiB, which is 65536 bytes, and 70000 processes against 65536.
    const std::vector<testing_suite::Case> cases = {
        {"nothing after --",
         "",
         "",
         "suite-judge: error: expected a COMMAND after --; " + usage + "\n",
         2,
         {"word", "--tests", tests, "--"}},
        {"solutions and a command",
         "",
         "",
         "suite-judge: error: --solutions and a COMMAND exclude each other; " + usage + "\n",
         2,
         {"word", "--solutions", empty, "--", JUDGE_FIXTURE, "right"}},
        {"a folder that names no expectation",
         "",
         "",
         "suite-judge: error: the folder " + (unknown / "slow").string() +
             " names no expectation (accepted, wrong_answer, time_limit_exceeded, run_time_error, "
             "memory_limit_exceeded); " +
             usage + "\n",
         2,
         {"word", "--solutions", unknown}},
        {"no solutions",
         "",
         "",
         "suite-judge: error: no executable solutions in " + empty.string() + "; " + usage + "\n",
         2,
         {"word", "--solutions", empty}},
        {"a report that cannot be written",
         "",
         "",
         "suite-judge: error: cannot write " + (root / "none" / "r.json").string() + " (--json); " + usage + "\n",
         2,
         {"word", "--json", root / "none" / "r.json", "--", JUDGE_FIXTURE, "right"}},
        {"unknown program",
         "",
         "",
         "suite-judge: error: cannot find the program no-such-solver on PATH; " + usage + "\n",
         2,
         {"word", "--", "no-such-solver"}},
        {"not executable",
         "",
         "",
         "suite-judge: error: cannot run " + (tests / "001.txt").string() + ": no executable file; " + usage + "\n",
         2,
         {"word", "--", tests / "001.txt"}},
        {"a command too long for a run",
         "",
         "",
         "suite-judge: error: the command is longer than a run takes (64 KiB); " + usage + "\n",
         2,
         {"word", "--", JUDGE_FIXTURE, std::string(70000, 'x')}},
        {"tests and runs",
         "",
         "",
         "suite-judge: error: --runs has no meaning with --tests; " + usage + "\n",
         2,
         {"word", "--tests", tests, "--runs", "3", "--", JUDGE_FIXTURE, "right"}},
        {"zero memory",
         "",
         "",
         "suite-judge: error: --memory-limit needs a whole number from 1, not '0'\n",
         2,
         {"word", "--memory-limit", "0", "--", JUDGE_FIXTURE, "right"}},
        {"no processes",
         "",
         "",
         "suite-judge: error: --processes needs a whole number from 1, not '0'\n",
         2,
         {"word", "--processes", "0", "--", JUDGE_FIXTURE, "right"}},
        {"too many processes",
         "",
         "",
         "suite-judge: error: --processes is above 65536; " + usage + "\n",
         2,
         {"word", "--processes", "70000", "--", JUDGE_FIXTURE, "right"}},
        {"no tests in the folder",
         "",
         "",
         "suite-judge: error: no test files in " + (root / "bin").string() + "; " + usage + "\n",
         2,
         {"word", "--tests", root / "bin", "--", JUDGE_FIXTURE, "right"}},
        {"time limit not a number",
         "",
         "",
         "suite-judge: error: --time-limit needs a number of seconds above 0, not 'x'\n",
         2,
         {"word", "--time-limit", "x", "--", JUDGE_FIXTURE, "right"}},
    };
    for (const testing_suite::Case& c : cases) testing_suite::expect_case("suite-judge", c);
}

// "name  expects  V d.dd V d.dd V d.dd" for a row of the table.
std::string row(const std::string& name, const std::string& expects, const std::string& verdicts) {
    // The name becomes part of the pattern unescaped, so the dot of memory.128 matches any
    // character, and a name passed here must be a valid regex.
    std::string pattern = "\n" + name + " +" + expects + " +";
    std::istringstream words(verdicts);
    std::string verdict;
    // "WA OK OK" turns into three cells, "WA d.dd OK d.dd OK d.dd" with digits for d. The flag
    // leaves out the space before the first cell, as " +" has already taken the padding. A time of
    // 10 s or more would not match.
    for (bool first = true; words >> verdict; first = false)
        pattern += (first ? "" : " ") + verdict + " [0-9]\\.[0-9]{2}";
    return pattern + "\n";
}

// One run covers the table, the advice and the three kinds of report. right-when-short fails 001
// with WA but sits under time_limit_exceeded on purpose, hence 5 of 6 and status 1; the PE of
// malformed counts as the wrong answer its folder expects.
TEST_F(Solutions, EachIsJudgedAgainstItsFolder) {
    add("accepted/right");
    add("wrong_answer/wrong");
    add("wrong_answer/malformed");
    add("time_limit_exceeded/right-when-short");
    // The byte 0xFF occurs nowhere in valid UTF-8, so this name cannot go into the reports
    // unchanged.
    add("run_time_error/segfault\xFF");
    add("memory_limit_exceeded/memory.128");
    testing_suite::write_file(solutions / "accepted" / "notes.txt", "not a solution\n");
    const fs::path json = root / "r.json", junit = root / "r.xml", html = root / "r.html";
    const auto run = judge_solutions(tests, {"--json", json, "--junit", junit, "--html", html});
    // Compared whole, so the warning must be all of the standard error. The file is not counted
    // either: the total stays at 6.
    EXPECT_EQ(run.err, "suite-judge: warning: " + (solutions / "accepted" / "notes.txt").string() +
                           " is not executable: not judged\n");
    EXPECT_TRUE(run.out.starts_with("solution                              expects 001     002     003\n")) << run.out;
    for (const auto& [name, expects, verdicts] : {std::tuple{"accepted/right", "OK", "OK OK OK"},
                                                  {"wrong_answer/wrong", "WA", "WA WA WA"},
                                                  {"wrong_answer/malformed", "WA", "PE PE PE"},
                                                  {"time_limit_exceeded/right-when-short", "TL", "WA OK OK"},
                                                  {"run_time_error/segfault\xFF", "RE", "RE RE RE"},
                                                  {"memory_limit_exceeded/memory.128", "ML", "ML ML ML"}})
        EXPECT_TRUE(std::regex_search(run.out, std::regex(row(name, expects, verdicts)))) << name << "\n" << run.out;
    // An accepted run of 0.02 s, for example, doubles to 0.04 s and rounds up to 1 s. A solution
    // meant to be too slow is held against one and a half times that, 1.5 s, which
    // right-when-short does not reach.
    const std::regex ending(
        "\ntime_limit_exceeded/right-when-short is not as expected: WA on 001\n"
        "time limit: the slowest accepted run takes [0-9]\\.[0-9]{2} s \\(accepted/right on 00[1-3]\\); twice that, "
        "rounded up to whole seconds, suggests 1 s; time_limit_exceeded/right-when-short runs [0-9]\\.[0-9]{2} s at "
        "most, not past 1\\.5 s\nruns: sandbox; [^\n]*\n5 of 6 solutions as expected\n$");
    EXPECT_TRUE(std::regex_search(run.out, ending)) << run.out;
    EXPECT_EQ(run.status, 1);

    const auto reports = run_program(
        "/usr/bin/env", "", {"python3", CHECK_REPORTS, json.string(), junit.string(), html.string(), "6", "3"});
    EXPECT_EQ(reports.out + reports.err, "");
    EXPECT_EQ(reports.status, 0);
    // The markup a solution wrote stays text, and a name's stray byte becomes a replacement character.
    const std::string page = testing_suite::read_file(html);
    EXPECT_NE(page.find(">run_time_error/segfault\xEF\xBF\xBD<"), std::string::npos);
}

// What a program writes reaches the reports as text: markup stays markup, a
// stray byte is escaped, and the end of its standard error is kept.
TEST_F(Solutions, TheReportsCarryWhatARunWroteAsText) {
    add("wrong_answer/markup");
    add("run_time_error/exit-3");
    const fs::path json = root / "r.json", html = root / "r.html";
    judge_solutions(one, {"--json", json, "--html", html});
    const std::string page = testing_suite::read_file(html);
    // Two escapings follow each other: the message spells the byte 0xFF as the four characters
    // \xFF, then the page turns the angle brackets, ampersand and quotes into entities.
    EXPECT_NE(page.find("found &#39;&lt;b&gt;\\xFF&amp;&quot;&#39;&lt;/b&gt;&#39;"), std::string::npos) << page;
    // Both lines are expected, since the one-line message of a runtime error quotes only the last;
    // the page writes their newlines as &#10;.
    EXPECT_NE(page.find("the end of its standard error:&#10;first line&#10;the last line&#10;"), std::string::npos)
        << page;
    const std::string report = testing_suite::read_file(json);
    EXPECT_NE(report.find("\"stderr\": \"first line\\nthe last line\\n\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"measure\": \"sandbox; "), std::string::npos) << report;
}

// The time limit advice: a solution stopped at the limit cannot show that it runs past one and a half times the
// suggestion.
TEST_F(Solutions, EverySolutionAsExpected) {
    add("accepted/right");
    add("time_limit_exceeded/busy");
    const auto run = judge_solutions(one);
    const std::regex ending(
        "; time_limit_exceeded/busy was stopped at the 0\\.5 s limit, so whether it runs past 1\\.5 s is not known "
        "\\(judge with --time-limit 1\\.5\\)\nruns: sandbox; [^\n]*\n2 of 2 solutions as expected\n$");
    EXPECT_TRUE(std::regex_search(run.out, ending)) << run.out;
    // Advice that stays open does not change the status: both solutions met their expectations.
    EXPECT_EQ(run.status, 0);
}

// A broken answer fails the checker whichever solution runs: the preparer's fault, reported once per test.
TEST_F(Solutions, ACheckerFailureIsReportedOnce) {
    add("accepted/right");
    add("wrong_answer/wrong");
    testing_suite::write_file(one / "001.a", "xyz\n");
    const auto run = judge_solutions(one);
    // The search is for one unbroken string, so the fault has to stand directly before the lines
    // on the two solutions. FL meets neither expectation, not even that of wrong_answer.
    EXPECT_NE(run.out.find("\nFL on 001, the test or its answer is at fault: fail the answer 'xyz' is not an ending "
                           "of one or two letters of the word\naccepted/right is not as expected: FL on 001\n"
                           "wrong_answer/wrong is not as expected: FL on 001\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.status, 1);
}

// The page as a browser renders it holds every verdict cell.
TEST_F(Solutions, TheHtmlReportRendersInABrowser) {
    const char* browsers[] = {"/usr/bin/chromium", "/usr/bin/chromium-browser"};
    // The first path that exists wins. When none does, the result is the end iterator, so the skip
    // must come before it is dereferenced.
    const auto browser =
        std::find_if(std::begin(browsers), std::end(browsers), [](const char* path) { return fs::exists(path); });
    if (browser == std::end(browsers))
        GTEST_SKIP() << "no Chromium here (scripts/setup.sh installs it): the page is not rendered";
    add("accepted/right");
    add("wrong_answer/markup");
    const fs::path html = root / "r.html", dom = root / "dom.html";
    judge_solutions(tests, {"--html", html});
    // --dump-dom prints the document as it stands after loading, and --no-sandbox lets Chromium
    // start as root, which it otherwise refuses. The file URL needs an absolute path.
    const auto rendered = run_program(
        *browser, "", {"--headless", "--no-sandbox", "--disable-gpu", "--dump-dom", "file://" + html.string()});
    ASSERT_EQ(rendered.status, 0) << rendered.err;
    testing_suite::write_file(dom, rendered.out);
    const auto cells =
        run_program("/usr/bin/env", "", {"python3", CHECK_REPORTS, "--rendered", dom.string(), "2", "3"});
    EXPECT_EQ(cells.out + cells.err, "");
    EXPECT_EQ(cells.status, 0);
}

// Every solver of every task meets what its kit expects of it on generated medium tests.
TEST(OwnSolvers, AreAsExpectedOnMediumTests) {
#ifdef __SANITIZE_ADDRESS__
    // The skip returns from the test, so in this build the loop below is compiled but not run.
    GTEST_SKIP() << "the address-space guard leaves no room for the sanitizer's shadow memory";
#endif
    for (const suite::Kit* kit : suite::kits()) {
        const auto run =
            run_program("suite-judge", "", {std::string(kit->task), "--runs", "10", "--size", "medium", "--jobs", "2"});
        // The count is the kit's own, so a solver added there is covered without a change here,
        // and one the judge passed over would fail the comparison.
        const std::string all = std::to_string(kit->solvers.size());
        EXPECT_TRUE(run.out.ends_with("\n" + all + " of " + all + " solutions as expected\n")) << run.out;
        EXPECT_EQ(run.status, 0) << kit->task;
    }
}

}  // namespace
