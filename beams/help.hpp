/*
 * Supplies the task text that beams-descent, beams-descent-guards and beams-loop each pass to
 * help_text as `.task`, beside their own summary and example.
 */
#pragma once
// What --help and the manual pages of the four beam solvers say of their task.

#include <string_view>

namespace beam_grid {

// A raw string, so its line breaks and indentation are printed as they stand. It states rules that
// the code and tests hold to, and has to change with them: the memo's 80 MiB, for instance, is 20
// dots times 2^20 sets times 4 bytes.
inline constexpr std::string_view task_help = R"(Input (standard input, integers separated by any whitespace):
  n m     the grid's rows and columns: n up to 5 and m up to 4, or m = 5 and n
          up to 4 (a grid of 5 columns is stored turned, as 5 rows)
  values  the n * m dot values, row by row, 32-bit integers
  a b     the lower length bound and the stopping length, 32-bit integers
Output:
  One line, a signed 64-bit integer: over every dot x, the weighted number of
  patterns that start at x, reduced modulo 998244353 with remainders that keep
  the sign of the dividend; the sum over the dots is not reduced. A pattern
  visits distinct dots, each move one of 40 steps repeated along its ray to the
  first dot not used yet, passing over used dots (no move joins opposite
  corners of 5 rows and 4 columns). Its weight is the product of its dots'
  values. A pattern of exactly b dots is never extended and always counts; any
  other counts when it has at least a dots (b = 1: the plain sum of the values).
Limits:
  A grid that fits neither 5 rows and 4 columns nor 4 rows and 5 columns is
  refused. A size of 0 or below prints 0. Numbers missing at the end of the
  input read as 0. Every run fills an 80 MiB memo; the largest grid takes about
  2 s.
)";

}  // namespace beam_grid
