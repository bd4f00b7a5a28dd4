#pragma once
// testlib's failure exit as a generator sees it: "FAIL <message>" on standard
// error and exit status 3. Standard output already written is still flushed,
// by the exit itself, after the message.

#include <string>

enum TResult { _fail = 3 };

namespace tiles {

// Ends the run through the failure path with a message already formatted.
[[noreturn]] void quit_fail(const std::string& message);

}  // namespace tiles

// The message is formatted as by printf; only _fail is provided.
[[noreturn]] void quitf(TResult result, const char* format, ...) __attribute__((format(printf, 2, 3)));
