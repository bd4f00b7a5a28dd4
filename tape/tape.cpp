// tape-fast and tape-synced: lay out a one-line script of the eight-command tape
// language on lines, by bracket nesting and comment text. Both are built from
// this file; TAPE_STREAMS_UNTIED chooses the stream set-up and nothing else.
#include <deque>
#include <iostream>
#include <new>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.hpp"
#include "common/fail.hpp"

#ifndef TAPE_STREAMS_UNTIED
#error "define TAPE_STREAMS_UNTIED as 1 (tape-fast) or 0 (tape-synced)"
#endif

namespace {

#if TAPE_STREAMS_UNTIED
constexpr std::string_view program = "tape-fast";
constexpr std::string_view stream_set_up =
    "It unties standard input from standard output and unsynchronises the streams.\n";
#else
constexpr std::string_view program = "tape-synced";
constexpr std::string_view stream_set_up = "It leaves the standard streams in their default, synchronised set-up.\n";
#endif

constexpr std::string_view task_help = R"(Input (standard input):
  L       the number of characters of the script line to look at
  script  after any whitespace, the rest of that line: the commands
          + , - . < > [ ] and comment text, any other characters
Output:
  The script laid out on lines. Each line starts with its bracket level and a
  blank, then a run of commands and, where comment text follows the last of
  them, a blank and the text, its trailing blanks dropped. Comment text ends its
  line; a bracket pair whose body holds comment text is spread over lines, its
  body one level deeper. The output ends without a line break when the last
  command carries no text.
Limits:
  The script starts with a command, every ']' closes an earlier '[', and it
  holds at most 1000015 commands; otherwise it is refused. An L of 0 or below,
  or none, prints nothing; an L beyond the line takes the whole line.
)";

const int N = 1000015;  // entries of each per-command table: the most commands a script holds

// The per-command tables, N entries each whatever the length of the script.
// Static arrays: they need no allocation, so a process short of memory cannot
// fail before main.
char commands[N];
std::string suffix[N];  // printed right after its command
int tally[N];           // 1 for a command with comment text, then running totals

bool is_command(char c) {
    switch (c) {
        case '+':
        case ',':
        case '-':
        case '.':
        case '<':
        case '>':
        case '[':
        case ']': return true;
        default: return false;
    }
}

// L, then the rest of the first line that is not all whitespace; only its first
// L characters are looked at, and a shorter line is looked at whole.
std::string read_script() {
    int L = 0;
    std::string line;
    std::cin >> L >> std::ws;
    std::getline(std::cin, line);
    if (L < 0) L = 0;
    if (static_cast<size_t>(L) < line.size()) line.resize(L);
    return line;
}

// Comment text runs up to the next command and loses only its trailing blanks.
void attach_comment(int command, std::string_view text) {
    while (text.back() == ' ') text.remove_suffix(1);
    suffix[command] = " " + std::string(text) + "\n";
    tally[command] = 1;
}

// Fills the command list, the suffixes and the tally; returns the command count.
int scan(std::string_view script) {
    int count = 0;
    size_t pos = 0;
    while (pos < script.size()) {
        char c = script[pos];
        if (is_command(c)) {
            if (count == N) fail("the script holds more than " + std::to_string(N) + " commands");
            commands[count++] = c;
            ++pos;
        } else if (c == ' ') {
            ++pos;
        } else {
            if (count == 0) fail("comment text before the first command");
            size_t k = pos + 1;
            while (k < script.size() && !is_command(script[k])) ++k;
            attach_comment(count - 1, script.substr(pos, k - pos));
            pos = k;
        }
    }
    return count;
}

void force_break(int command) {
    if (suffix[command].empty()) suffix[command] = "\n";
}

// Spreads out every pair whose body holds comment text, inner pairs first;
// returns each command's level.
std::vector<int> bracket_pass(int count) {
    std::vector<int> level(N);  // level steps, then their running totals
    std::deque<int> open;
    for (int m = 0; m < count; ++m) {
        if (commands[m] == '[') {
            open.push_back(m);
        } else if (commands[m] == ']') {
            if (open.empty()) fail("']' with no open '[' at command " + std::to_string(m + 1));
            int d = open.back();
            open.pop_back();
            if (tally[m - 1] == (d > 0 ? tally[d - 1] : 0)) continue;
            ++level[d + 1];
            --level[m];
            if (d > 0) force_break(d - 1);
            force_break(d);
            force_break(m - 1);
            force_break(m);
        }
    }
    std::partial_sum(level.begin(), level.begin() + count, level.begin());
    return level;
}

void write_layout(int count, const std::vector<int>& level) {
    for (int k = 0; k < count; ++k) {
        if (k == 0 || !suffix[k - 1].empty()) std::cout << level[k] << ' ';
        std::cout << commands[k] << suffix[k];
    }
}

}  // namespace

int main(int argc, char** argv) {
    take_no_arguments(
        argc, argv,
        help_text({.program = program,
                   .summary = "lay out a script of the eight-command tape language by nesting and comments",
                   .details = stream_set_up,
                   .task = task_help,
                   .example_input = R"(printf '8\n+[-x>+<]\n')",
                   .example_output = "0 +\n0 [\n1 - x\n1 >+<\n0 ]"}));
#if TAPE_STREAMS_UNTIED
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
#endif
    try {
        const std::string script = read_script();
        int count = scan(script);
        std::partial_sum(tally, tally + count, tally);
        write_layout(count, bracket_pass(count));
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    return 0;
}
