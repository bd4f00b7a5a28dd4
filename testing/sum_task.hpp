#pragma once
// A task of a preparer's own for the tools' tests, made in a folder: the sum
// of two numbers. Its tests with their answers (tests/1.in, 1.ans, ...), a
// checker in testlib's convention (check.sh) and one in the package format's
// (validate.sh), a generator (gen.sh LIMIT SEED RUN), a validator (valid.sh:
// both numbers below 50), and solutions: right (sum.sh), wrong (difference.sh,
// right only when the second number is 0), slow (slow.sh, a busy loop when
// the first number is 10) and crashing (crash.sh).

#include <filesystem>
#include <string>
#include <tuple>

#include "testing/scratch.hpp"

namespace testing_suite {

inline void write_script(const std::filesystem::path& file, const std::string& body) {
    write_file(file, "#!/bin/sh\n" + body + "\n");
    namespace fs = std::filesystem;
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

inline void write_sum_task(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "tests");
    for (const auto& [name, input, answer] :
         {std::tuple{"1", "1 2\n", "3\n"}, {"2", "10 -4\n", "6\n"}, {"3", "0 0\n", "0\n"}}) {
        write_file(folder / "tests" / (std::string(name) + ".in"), input);
        write_file(folder / "tests" / (std::string(name) + ".ans"), answer);
    }
    write_script(
        folder / "check.sh",
        "read expected < \"$3\"\nread found < \"$2\" || { echo 'wrong output format no answer' >&2; exit 2; }\n"
        "[ \"$found\" = \"$expected\" ] && { echo \"ok $found\" >&2; exit 0; }\n"
        "echo \"wrong answer expected $expected, found $found\" >&2\nexit 1");
    write_script(folder / "validate.sh",
                 "read expected < \"$2\"\nread found\n[ \"$found\" = \"$expected\" ] && exit 42\n"
                 "echo \"expected $expected, found $found\" > \"$3/judgemessage.txt\"\nexit 43");
    write_script(folder / "gen.sh", "echo $(($3 * 37 % $1)) $(($3 * 91 % $1))");
    write_script(folder / "valid.sh", "read a b\n[ \"$a\" -lt 50 ] && [ \"$b\" -lt 50 ]");
    write_script(folder / "sum.sh", "read a b\necho $((a + b))");
    write_script(folder / "difference.sh", "read a b\necho $((a - b))");
    write_script(folder / "slow.sh", "read a b\n[ \"$a\" = 10 ] && while :; do :; done\necho $((a + b))");
    write_script(folder / "crash.sh", "echo 'cannot add' >&2\nexit 3");
}

}  // namespace testing_suite
