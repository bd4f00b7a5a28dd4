// tape-fast-plain: tape-fast's algorithm written out in one file, the yardstick
// its time is held against (bench/NOTES.md). The same tables (the commands,
// the text printed after each and the running count of commented commands,
// static arrays of 1000015 entries whatever the script's length, and a vector
// of as many levels), the same passes in the same order, the same output on
// input within the task's limits; it checks nothing.
#include <iostream>
#include <numeric>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

namespace {

const int N = 1000015;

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

void force_break(int command) {
    if (suffix[command].empty()) suffix[command] = "\n";
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int length = 0;
    std::string script;
    std::cin >> length >> std::ws;
    std::getline(std::cin, script);
    if (length < 0) length = 0;
    if (static_cast<std::size_t>(length) < script.size()) script.resize(length);

    // Comment text runs up to the next command, belongs to the command before
    // it and loses only its trailing blanks.
    int count = 0;
    std::size_t pos = 0;
    while (pos < script.size()) {
        const char c = script[pos];
        if (is_command(c)) {
            commands[count++] = c;
            ++pos;
        } else if (c == ' ') {
            ++pos;
        } else {
            std::size_t k = pos + 1;
            while (k < script.size() && !is_command(script[k])) ++k;
            std::string_view text = std::string_view(script).substr(pos, k - pos);
            while (text.back() == ' ') text.remove_suffix(1);
            suffix[count - 1] = " " + std::string(text) + "\n";
            tally[count - 1] = 1;
            pos = k;
        }
    }
    std::partial_sum(tally, tally + count, tally);

    // A pair whose body holds comment text is spread over lines, its body one
    // level deeper; inner pairs close first.
    std::vector<int> level(N);  // level steps, then their running totals
    std::stack<int> open;
    for (int m = 0; m < count; ++m) {
        if (commands[m] == '[') {
            open.push(m);
        } else if (commands[m] == ']') {
            const int d = open.top();
            open.pop();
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

    for (int k = 0; k < count; ++k) {
        if (k == 0 || !suffix[k - 1].empty()) std::cout << level[k] << ' ';
        std::cout << commands[k] << suffix[k];
    }
}
