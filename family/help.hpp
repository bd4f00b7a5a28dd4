#pragma once
// What --help and the manual pages of the four set solvers say of their task.

#include <string_view>

namespace family {

inline constexpr std::string_view task_help = R"(Input (standard input, integers separated by any whitespace):
  n m     the number of sets and the number of elements
  sets    for each set in turn: its count k, then its k members, distinct,
          each from 1 to m
Output:
  The numbers of the sets that contain no other set of the family, one a line,
  in increasing order; sets count from 0, and of equal sets only the lowest
  numbered one is listed. Nothing when n is 0.
Limits:
  n, m, every count and every member are 32-bit integers, n, m and the counts
  0 or more; input that ends early or holds something else is refused. A
  member listed twice is outside the task: the counting solvers take k as the
  set's size, the container solvers keep the distinct members.
)";

}  // namespace family
