// The tape task's checker: the laid-out lines, token by token within a line.
#include "kit/test_tables.hpp"
#include "tape/kit/kit.hpp"

namespace {

// The x inside the brackets is commentary. It makes the pair spread over several lines in the
// layout below, whereas the pair without text in the row "one line unbroken" stays on one line.
const std::string example = "8\n+[-x>+<]\n";
// Each line is a level, a run of commands and any comment text. The commands inside the pair stand
// at level 1, its brackets at level 0.
const std::string layout = "0 +\n0 [\n1 - x\n1 >+<\n0 ]\n";

// A row gives its name, the input, the output, the answer and the expected verdict. A line without
// a valid level and commands is a presentation error, and a well-shaped line that differs is a
// wrong answer. A malformed answer or an invalid input gives "fail" instead, whatever the output.
TEST(Checker, JudgesTheLines) {
    suite::expect_checks(
        tape::kit::record(),
        {
            {"right", example, layout, layout, "ok 5 lines"},
            {"CRLF, blanks, no final break", example, "0 +\r\n0 [\r\n1\t- x \r\n1 >+<\r\n0 ]", layout, "ok 5 lines"},
            {"no commands", "1\n+\n", "", "", "ok 0 lines"},
            {"one line unbroken", "7\n+[->+<]\n", "0 +[->+<]", "0 +[->+<]", "ok 1 line"},
            {"wrong level", example, "0 +\n0 [\n0 - x\n1 >+<\n0 ]\n", layout,
             "wrong answer line 3: expected '1 - x', found '0 - x'"},
            {"commands split otherwise", example, "0 +\n0 [\n1 - x\n1 > +<\n0 ]\n", layout,
             "wrong answer line 4: expected '1 >+<', found '1 > +<'"},
            {"a line short", example, "0 +\n0 [\n1 - x\n1 >+<\n", layout, "wrong answer expected 5 lines, found 4"},
            {"a line more", example, layout + "0 +\n", layout, "wrong answer expected 5 lines, found 6"},
            {"no level", example, "+\n0 [\n1 - x\n1 >+<\n0 ]\n", layout,
             "presentation error line 1: expected a level and commands, found '+'"},
            {"level with a leading zero", example, "00 +\n0 [\n1 - x\n1 >+<\n0 ]\n", layout,
             "presentation error line 1: expected a level and commands, found '00 +'"},
            {"text after", example, layout + "done\n", layout,
             "presentation error line 6: expected a level and commands, found 'done'"},
            {"broken answer", example, layout, "0 +\n0 [\n1 x\n1 >+<\n0 ]\n",
             "fail the answer's line 3: expected a level and commands, found '1 x'"},
            {"invalid input", "9\n+[-x>+<]\n", "", "",
             "fail the input is not a valid test: line 2, column 1: the script line has 8 characters, fewer than the "
             "length L of 9"},
        });
}

}  // namespace
