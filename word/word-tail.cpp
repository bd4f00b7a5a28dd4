// word-tail: prints the ending of a word, its last letter, or its last two
// letters when the last one is a lower-case 's'.
#include <iostream>
#include <string>

#include "common/command_line.hpp"
#include "common/fail.hpp"

namespace {

constexpr std::string_view task_help =
    R"(Input (standard input, read with the standard streams in their default set-up):
  L  the length of the word, an integer
  w  the word, the next whitespace-delimited token
Output:
  One line: the character at position L of w (counting from 1) and, when it is
  a lower-case s and L is 2 or more, the character before it first. Positions
  come from L, not from the word read.
Limits:
  L from 1 to the length of w; otherwise, and for input that ends early, the
  test is refused.
)";

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = "word-tail",
                   .summary = "the last letter of a word, or its last two when the last is a lower-case s",
                   .details = "",
                   .task = task_help,
                   .example_input = R"(printf '4 bees\n')",
                   .example_output = "es"}));
    // Streams stay in their default, synchronised mode.
    int L;
    std::string w;
    if (!(std::cin >> L >> w)) fail("expected a length and a word");
    if (L < 1 || static_cast<size_t>(L) > w.size())
        fail("length " + std::to_string(L) + " is not between 1 and the length of '" + w + "'");
    // Positions come from L, not from the word that was read.
    if (w[L - 1] == 's' && L >= 2) std::cout << w[L - 2];
    std::cout << w[L - 1] << "\n";
    return 0;
}
