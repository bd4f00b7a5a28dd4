#pragma once
// The one failure path of the solvers: input outside a task's constraints that
// would otherwise read or write out of bounds, overflow or never end.

#include <string_view>

// Writes "<program>: error: <what>\n" to standard error and exits with status 1.
// Standard output is flushed first, so answers already written stay written.
[[noreturn]] void fail(std::string_view what);
