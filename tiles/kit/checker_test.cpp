// The tile puzzle's checkers: YES or NO in any letter case, and nothing else;
// a solution picture, mark by mark.
#include "kit/test_tables.hpp"
#include "tiles/kit/kit.hpp"

namespace {

// Runs tables of inputs through the verdict checker and the picture checker and compares the full
// result line, prefix and message included. Both tests build on this instance, where the 2a tile
// links to one 1b across an empty cell and to another below it, so one bridge on each link gives 1
// + 1 = 2. The picture rows mostly start from one correct drawing and spoil a single thing, so
// that the message can be tied to that change.
const std::string solvable = "2 3\n2a..1b\n1b....\n";

// Each row holds a name, the input, the output under judgement, the jury's answer and the expected
// line. The last row has matching verdicts but 41 rows, which shows that the input is checked
// before the words are compared.
TEST(Checker, JudgesTheVerdictWord) {
    suite::expect_checks(
        tiles::kit::record(),
        {
            {"right", solvable, "YES\n", "YES\n", "ok YES"},
            {"any case, CRLF, no final break", solvable, "\r\n yes", "YES\r\n", "ok YES"},
            {"the jury's answer in any case", solvable, "NO\n", "no\n", "ok NO"},
            {"wrong", solvable, "NO\n", "YES\n", "wrong answer expected YES, found NO"},
            {"another word", solvable, "YEP\n", "YES\n", "presentation error expected YES or NO, found 'YEP'"},
            {"a number", solvable, "1\n", "YES\n", "presentation error expected YES or NO, found '1'"},
            {"nothing", solvable, "", "YES\n", "presentation error expected YES or NO, found the end of the output"},
            {"text after", solvable, "YES\nNO\n", "YES\n", "presentation error text after the answer: 'NO'"},
            {"broken answer", solvable, "YES\n", "MAYBE\n", "fail the answer: expected YES or NO, found 'MAYBE'"},
            {"invalid input", "41 1\n1a\n", "YES\n", "YES\n",
             "fail the input is not a valid test: line 1, column 1: 41 rows, above the limit of 40"},
        });
}

// The solvers' picture of the solvable instance: one bridge from the 2a to
// each 1b; and the same with the mark at (line, column) changed.
const std::string picture = "         \n 2-   -1 \n |       \n |       \n 1       \n         \n";
std::string drawn_with(std::string text, std::size_t line, std::size_t column, char mark) {
    text.replace(10 * line + column, 1, 1, mark);
    return text;
}

// The added carriage return counts as a character of the line, which is why the checker reports 10
// where 9 are expected.
std::string with_crlf(const std::string& text) {
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

TEST(PictureChecker, JudgesAPictureAsASolution) {
    struct Row {
        std::string name, input, picture, line;
    };
    // "a tile short" blanks both marks of the downward bridge, since removing one would be
    // reported as a mismatch between its ends instead of a wrong count. Cutting at 30 leaves
    // exactly three whole lines of ten. The 0a1b/1a0b picture is refused here, although the
    // agreement rule lets the solvers draw it.
    const std::vector<Row> rows = {
        {"a solution", solvable, picture, "ok 2 bridges"},
        {"no rows", "0 0\n", "", "ok 0 bridges"},
        {"a tile short", solvable, drawn_with(drawn_with(picture, 2, 1, ' '), 3, 1, ' '),
         "wrong answer row 1, column 1: the tile numbered 2 has 1 bridge"},
        {"marks that do not pair up", solvable, drawn_with(picture, 1, 2, '#'),
         "wrong answer row 1, column 1: 2 bridges to the right, but row 1, column 3 draws 1 back"},
        {"a bridge between one letter", "1 2\n1a1a\n", "      \n 1--1 \n      \n",
         "wrong answer row 1, column 1: a bridge to the right reaches no tile of the other letter"},
        {"a bridge off the grid", "1 1\n1a\n", "   \n 1-\n   \n",
         "wrong answer row 1, column 1: a bridge to the right reaches no tile of the other letter"},
        {"a bridge into a tile numbered 0", "2 2\n0a1b\n1a0b\n", "      \n   -1 \n      \n      \n 1-   \n      \n",
         "wrong answer row 1, column 2: a bridge to the left reaches row 1, column 1, a tile numbered 0"},
        {"no final line break", solvable, picture.substr(0, picture.size() - 1),
         "presentation error the picture's last line has no line break"},
        {"a row missing", solvable, picture.substr(0, 30),
         "presentation error the picture has 3 lines, expected 6, three for each row"},
        {"CRLF line ends", solvable, with_crlf(picture),
         "presentation error line 1 has 10 characters, expected 9, three for each column"},
        {"a short line", solvable, picture.substr(0, 10) + " 2-   -1\n" + picture.substr(20),
         "presentation error line 2 has 8 characters, expected 9, three for each column"},
        {"a wrong number", solvable, drawn_with(picture, 1, 1, '3'),
         "presentation error row 1, column 1: found '3' where the tile's number 2 is drawn"},
        {"an unknown mark", solvable, drawn_with(picture, 1, 2, '='),
         "presentation error row 1, column 1: found '=' where a blank, '-' or '#' is drawn"},
        {"a level mark downward", solvable, drawn_with(picture, 2, 1, '-'),
         "presentation error row 1, column 1: found '-' where a blank, '|' or '#' is drawn"},
        {"a corner drawn", solvable, drawn_with(picture, 2, 2, '|'),
         "presentation error row 1, column 1: found '|' where a blank is drawn"},
        {"an empty cell drawn", solvable, drawn_with(picture, 1, 4, '-'),
         "presentation error row 1, column 2: found '-' where a blank is drawn"},
        {"a control byte", solvable, drawn_with(picture, 1, 0, '\x01'),
         "presentation error row 1, column 1: found byte 0x01 where a blank, '-' or '#' is drawn"},
        {"invalid input", "1 1\n1c\n", "",
         "fail the input is not a valid test: line 2, column 2: the cell at row 1, column 1 has the letter 'c', "
         "neither 'a' nor 'b'"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed name tells which row
    // failed.
    for (const Row& row : rows)
        EXPECT_EQ(suite::check_line(tiles::kit::check_solution_picture(row.input, row.picture)), row.line) << row.name;
}

}  // namespace
