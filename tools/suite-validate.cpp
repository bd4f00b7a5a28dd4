// suite-validate: decides whether each file is one valid test of a task, and
// names the first violation of its constraints by line and column.

#include <iostream>

#include "common/command_line.hpp"
#include "common/fail.hpp"
#include "kit/validation.hpp"
#include "tools/command_line.hpp"
#include "tools/file_reader.hpp"

namespace {

// In a raw string the \n of the printf example stays two characters, for the shell's printf to
// turn into a line break.
std::string help() {
    return R"(Usage: suite-validate TASK [--strict] [FILE...]
Decides whether each FILE (standard input when none is given, or for -) is one
valid test of TASK: its input format and the limits within which the task's
solvers agree. Prints one line per file:
  FILE: ok
  FILE: ok; family-components will refuse it: 1016 sets, above its limit of 1015
  FILE:LINE:COLUMN: what is wrong, for the first violation
A valid test that some solvers refuse by limits of their own is still ok, with a
note naming them. Any whitespace that the solvers accept is allowed; --strict
also requires the canonical layout of a stored test: the lines laid out as the
task's examples lay them out, single blanks, plain integers, a final line break
and nothing after it. Time is linear and memory bounded by the input, whatever
counts it claims.

)" + tools::task_sentence() +
           R"(

Options:
  --strict      require the canonical layout too
  --tasks       print the tasks, one a line, and exit (in place of TASK)
  --help        print this help and exit
  --version     print the version and exit

Example:
  printf '41 1\n1a\n' | suite-validate tiles
  prints -:1:1: 41 rows, above the limit of 40

Exit status:
  0  every input is a valid test
  1  some input is not
  2  a command-line mistake, or a file that cannot be read (reported with the
     system's reason; the other files are still judged)
)";
}

}  // namespace

// Judges the files in turn and goes on after a bad one, so one call reports on the whole list.
int main(int argc, char** argv) {
    try {
        const std::string text = help();
        const tools::CommandLine line(argc, argv, text, {{"--strict", false}});
        const suite::Layout layout = line.has("--strict") ? suite::Layout::canonical : suite::Layout::any_whitespace;
        std::vector<std::string> files = line.files();
        // Standard input takes the same path as a named file and appears as - in the verdict line.
        if (files.empty()) files.emplace_back("-");
        // The worst result so far: 2 replaces 1, but 1 replaces only 0. An invalid, an unreadable
        // and another invalid file give 1, 2 and 2.
        int status = 0;
        for (const std::string& file : files) {
            // A fresh reader and stream for each file, so that an end of input or a read error
            // does not carry over to the next.
            tools::FileReader reader(file);
            std::istream in(&reader);
            const suite::Verdict verdict = suite::validate(line.kit(), in, layout);
            // Asked after validate(), because reading happens during validation. A verdict on
            // input cut short by a read error would mean nothing, so it is dropped.
            if (reader.trouble()) {
                report_error(*reader.trouble());
                status = 2;
                continue;
            }
            std::cout << suite::verdict_line(file, verdict) << std::endl;
            if (verdict.violation && status == 0) status = 1;
        }
        return status;
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
}
