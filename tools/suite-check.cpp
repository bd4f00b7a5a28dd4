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

std::string help() {
    return R"(Usage: suite-check TASK INPUT OUTPUT ANSWER [RESULT]
       suite-check TASK --exit-codes N INPUT ANSWER FEEDBACK_DIR < OUTPUT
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

)" + tools::task_sentence() +
           R"(

Options:
  --exit-codes N  the second calling convention above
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

int status_of(suite::CheckVerdict verdict, std::optional<std::int64_t> accepted) {
    switch (verdict) {
        case suite::CheckVerdict::ok: return accepted ? static_cast<int>(*accepted) : 0;
        case suite::CheckVerdict::wrong_answer: return accepted ? static_cast<int>(*accepted + 1) : 1;
        case suite::CheckVerdict::presentation_error: return accepted ? static_cast<int>(*accepted + 1) : 2;
        case suite::CheckVerdict::fail: return fail_status;
    }
    return fail_status;
}

// The three texts, named input, output and answer, or the fail that names the first unreadable one.
struct Texts {
    std::string input, output, answer;
};

std::optional<suite::Check> read_texts(const std::string& input, const std::string& output, const std::string& answer,
                                       Texts& texts) {
    for (auto [name, text] : {std::pair{&input, &texts.input}, {&output, &texts.output}, {&answer, &texts.answer}}) {
        tools::FileText file = tools::read_whole(*name);
        if (file.trouble) return suite::Check{suite::CheckVerdict::fail, *file.trouble};
        *text = std::move(file.text);
    }
    return std::nullopt;
}

bool write_line(const std::string& file, const std::string& line) {
    std::ofstream out(file, std::ios::binary);
    out << line << "\n";
    out.close();
    if (!out) report_error("cannot write " + file);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    set_usage_error_status(fail_status);
    try {
        const std::string text = help();
        const tools::CommandLine line(argc, argv, text, {{"--exit-codes", true}});
        const std::vector<std::string>& files = line.files();
        std::optional<std::int64_t> accepted;
        if (line.has("--exit-codes")) {
            accepted = line.count("--exit-codes", 0, 0);
            if (*accepted > 254) line.mistake("--exit-codes needs a status from 0 to 254");
            if (files.size() != 3) line.mistake("--exit-codes takes INPUT ANSWER FEEDBACK_DIR");
        } else if (files.size() < 3 || files.size() > 4) {
            line.mistake("expected INPUT OUTPUT ANSWER [RESULT]");
        }
        Texts texts;
        const std::optional<suite::Check> unreadable =
            accepted ? read_texts(files[0], "-", files[1], texts) : read_texts(files[0], files[1], files[2], texts);
        const suite::Check check = unreadable ? *unreadable : line.kit().check(texts.input, texts.output, texts.answer);
        const std::string verdict = suite::check_line(check);
        std::cerr << verdict << std::endl;
        const std::optional<std::string> record = accepted
                                                      ? std::optional(files[2] + "/judgemessage.txt")
                                                      : (files.size() == 4 ? std::optional(files[3]) : std::nullopt);
        if (record && !write_line(*record, verdict)) return fail_status;
        return status_of(check.verdict, accepted);
    } catch (const std::bad_alloc&) {
        report_error("out of memory");
        return fail_status;
    }
}
