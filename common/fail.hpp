#pragma once
// The suite's error and warning lines, built in one place: "<program>:
// error: <what>", with the name the program was started under, as every
// command-line tool reports it.

#include <string_view>

// Writes the error line to standard error and goes on: a tool that reports
// one bad file and judges the others.
void report_error(std::string_view what);

// Writes "<program>: warning: <what>\n" to standard error.
void warn(std::string_view what);

// The one failure path of the solvers: input outside a task's constraints that
// would otherwise read or write out of bounds, overflow or never end. Writes
// the error line and exits with status 1. Standard output is flushed first, so
// answers already written stay written.
[[noreturn]] void fail(std::string_view what);

// What ends a failed run in place of the exit: an in-process fuzzing target
// ends only the one run, by throwing, and goes on with the next input. It is
// called with the status after the error line is written, and must not return.
using FailureEnd = void (*)(int status);
void set_failure_end(FailureEnd end);
