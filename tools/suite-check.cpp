// suite-check: judges a program's output on one test against the jury's
// answer, by the task's checker, with the exit statuses of contest practice.

#include <fstream>
#include <iostream>

#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "kit/checker.hpp"
#include "tools/command_line.hpp"
#include "tools/file_reader.hpp"

namespace {

// A judging system reads 2 as a presentation error, so every fault of the
// checker's own call is a fail.
constexpr int fail_status = 3;

// Two raw literals are joined around tools::task_sentence(), so the sentence on the tasks comes
// from the tools library. The statuses and the calling conventions are spelled out by hand and
// have to change together with status_of() and main().
std::string help() {
    return R"(Usage: suite-check TASK INPUT OUTPUT ANSWER [RESULT]
       suite-check TASK --exit-codes N INPUT ANSWER FEEDBACK_DIR < OUTPUT
       suite-check tiles --picture INPUT PICTURE [RESULT]
Judges OUTPUT, a program's output on the test INPUT, against ANSWER, the jury's
answer (the task's main solver's output), by TASK's checker, and writes the
verdict and its message in one line to standard error (and to RESULT when
given):
  ok 3 numbers
  wrong answer line 2: expected 64, found 63
  presentation error line 1: expected a 64-bit integer, found '064'
  fail the answer's line 4: set 7 is outside 0 to 3
Tokens are separated by any whitespace; each task's README, section "Kit",
gives its checker's rule.

With --exit-codes N the output is read from standard input, the line is also
written to FEEDBACK_DIR/judgemessage.txt, and the status is N for ok and N + 1
for a wrong answer or a presentation error (42 and 43 with N = 42).

With --picture, PICTURE is a solution picture of the tile puzzle INPUT, as
tiles-layered and tiles-picture draw it on standard error, judged as a
solution: ok when every tile has exactly its number of bridges and every
bridge joins neighbours of different letters, a wrong answer naming the first
tile or bridge at fault (rows and columns counted from 1), a presentation
error when it does not draw the instance's tiles with bridge marks.

)" + tools::task_sentence() +
           R"(

Options:
  --exit-codes N  the second calling convention above
  --picture       judge a solution picture (tiles only)
  --tasks         print the tasks, one a line, and exit (in place of TASK)
  --help          print this help and exit
  --version       print the version and exit

Example:
  suite-check beams test.txt output.txt answer.txt
  prints wrong answer expected 17, found 18 when the output is 18 and the
  answer 17, and exits with status 1

Exit status:
  0  ok
  1  wrong answer
  2  presentation error
  3  fail: the answer or the input is at fault, a file cannot be read or
     written, or a command-line mistake (one line "suite-check: error: <what>")
)";
}

// Without `accepted` the statuses are 0, 1, 2 and 3. With it a wrong answer and a presentation
// error share one status: for 42, ok gives 42, both rejections give 43, and fail still gives 3.
int status_of(suite::CheckVerdict verdict, std::optional<std::int64_t> accepted) {
    switch (verdict) {
        case suite::CheckVerdict::ok: return accepted ? static_cast<int>(*accepted) : 0;
        case suite::CheckVerdict::wrong_answer: return accepted ? static_cast<int>(*accepted + 1) : 1;
        case suite::CheckVerdict::presentation_error: return accepted ? static_cast<int>(*accepted + 1) : 2;
        case suite::CheckVerdict::fail: return fail_status;
    }
    // Reached when the value matches no enumerator, which C++ permits for an enum; such a verdict
    // counts as a fail.
    return fail_status;
}

// The texts of the named files ("-" for standard input), or the fail that names the first unreadable one.
std::optional<suite::Check> read_texts(std::initializer_list<std::string> names, std::vector<std::string>& texts) {
    // Texts are appended in the order of `names`, and callers index them by that order. Reading
    // stops at the first unreadable file, so `texts` is then shorter than `names` and must not be
    // indexed.
    for (const std::string& name : names) {
        tools::FileText file = tools::read_whole(name);
        if (file.trouble) return suite::Check{suite::CheckVerdict::fail, *file.trouble};
        texts.push_back(std::move(file.text));
    }
    return std::nullopt;
}

bool write_line(const std::string& file, const std::string& line) {
    std::ofstream out(file, std::ios::binary);
    out << line << "\n";
    // Closing flushes the buffer, so a write that fails late, as on a full disk, shows in the
    // stream's state before it is tested.
    out.close();
    if (!out) report_error("cannot write " + file);
    return static_cast<bool>(out);
}

// Writes the verdict line to standard error and to the record, when one is named; the status of the verdict.
int report(const suite::Check& check, const std::optional<std::string>& record, std::optional<std::int64_t> accepted) {
    const std::string verdict = suite::check_line(check);
    std::cerr << verdict << std::endl;
    // By now the verdict is on standard error, but a record that cannot be written turns the
    // status into 3, even for an ok.
    if (record && !write_line(*record, verdict)) return fail_status;
    return status_of(check.verdict, accepted);
}

// `given` is the number of operands before the optional RESULT, which is also RESULT's index: with
// INPUT OUTPUT ANSWER it is 3, so a fourth operand is the record.
std::optional<std::string> record_of(const std::vector<std::string>& files, std::size_t given) {
    return files.size() > given ? std::optional(files[given]) : std::nullopt;
}

int judge_picture(const tools::CommandLine& line) {
    const std::vector<std::string>& files = line.files();
    if (line.has("--exit-codes")) line.mistake("--picture and --exit-codes do not go together");
    if (files.size() < 2 || files.size() > 3) line.mistake("--picture takes INPUT PICTURE [RESULT]");
    const suite::Kit& kit = line.kit();
    // check_picture is set just for kits whose solvers draw pictures, so it has to be tested
    // before the call below.
    if (!kit.check_picture) line.mistake("the " + std::string(kit.task) + " task's solvers draw no pictures");
    std::vector<std::string> texts;
    const std::optional<suite::Check> unreadable = read_texts({files[0], files[1]}, texts);
    // The checker runs only when both texts were read; otherwise the read failure is itself the
    // verdict. The empty last argument selects the plain statuses 0 to 3.
    return report(unreadable ? *unreadable : kit.check_picture(texts[0], texts[1]), record_of(files, 2), std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the command line is parsed, so that mistakes found there also exit with 3
    // and not with a status that means a verdict.
    set_usage_error_status(fail_status);
    try {
        const std::string text = help();
        const tools::CommandLine line(argc, argv, text, {{"--exit-codes", true}, {"--picture", false}});
        const std::vector<std::string>& files = line.files();
        std::optional<std::int64_t> accepted;
        // Handled ahead of the operand checks below, which would refuse the two operands of a
        // picture call.
        if (line.has("--picture")) return judge_picture(line);
        if (line.has("--exit-codes")) {
            accepted = line.count("--exit-codes", 0, 0);
            // A rejection exits with N + 1, and an exit status keeps 8 bits: 254 gives 255,
            // whereas 255 would give 256, which the caller would see as 0.
            if (*accepted > 254) line.mistake("--exit-codes needs a status from 0 to 254");
            if (files.size() != 3) line.mistake("--exit-codes takes INPUT ANSWER FEEDBACK_DIR");
        } else if (files.size() < 3 || files.size() > 4) {
            line.mistake("expected INPUT OUTPUT ANSWER [RESULT]");
        }
        // The texts in the order input, output, answer.
        std::vector<std::string> texts;
        // With --exit-codes the operands are INPUT ANSWER FEEDBACK_DIR, so the output ("-") is put
        // between files[0] and files[1] to keep the order the checker call relies on.
        const std::optional<suite::Check> unreadable =
            accepted ? read_texts({files[0], "-", files[1]}, texts) : read_texts({files[0], files[1], files[2]}, texts);
        // The conditional keeps `texts` from being indexed when a read failed and left it short.
        const suite::Check check = unreadable ? *unreadable : line.kit().check(texts[0], texts[1], texts[2]);
        return report(check, accepted ? std::optional(files[2] + "/judgemessage.txt") : record_of(files, 3), accepted);
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as a fail, so it cannot be taken for a verdict on the
        // output.
        report_error("out of memory");
        return fail_status;
    }
}
