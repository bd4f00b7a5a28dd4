// testlib's failure exit: the message on standard error, then exit status 3.
#include "tiles/testlib/quit.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// One 0x0B followed later by one 0x11 is testlib's way of marking a bracketed
// part of a message; any other use of these bytes is left alone.
void show_brackets(std::string& message) {
    if (std::count(message.begin(), message.end(), '\x0b') != 1) return;
    if (std::count(message.begin(), message.end(), '\x11') != 1) return;
    const auto open = message.find('\x0b');
    const auto close = message.find('\x11');
    if (open > close) return;
    message[open] = '(';
    message[close] = ')';
}

}  // namespace

namespace tiles {

void quit_fail(const std::string& message) {
    std::string line = "FAIL " + message;
    show_brackets(line);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::exit(_fail);
}

}  // namespace tiles

void quitf(TResult, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 0)) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    tiles::quit_fail(text.data());
}
