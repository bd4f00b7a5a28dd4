#pragma once
// What suite-judge's tests share: three word tests with their answers, the
// misbehaving solution (testdata/judge_fixture.cpp), and the judge run on them.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/run_program.hpp"
#include "testing/scratch.hpp"

namespace judge_testing {

namespace fs = std::filesystem;
using testing_suite::run_program;

// Short limits keep the slow fixtures short: a busy loop is stopped at 1 s of
// processor time, a sleep at 2 s of wall time.
inline const std::vector<std::string> limits = {"--time-limit", "0.5", "--memory-limit", "64", "--output-limit", "1"};

class Judge : public testing_suite::Scratch {
protected:
    void SetUp() override {
        Scratch::SetUp();
        tests = root / "tests";
        ASSERT_EQ(run_program("suite-gen", "", {"word", "--count", "3", "--out", tests, "--answers"}).status, 0);
        one = root / "one";
        fs::create_directories(one);
        fs::copy(tests / "001.txt", one);
        fs::copy(tests / "001.a", one);
    }

    // suite-judge on the folder, with the options, and the fixture in `mode`.
    testing_suite::Run judge(const fs::path& folder, const std::vector<std::string>& mode,
                             const std::vector<std::string>& options = limits) {
        std::vector<std::string> args = {"word", "--tests", folder};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"--", JUDGE_FIXTURE});
        args.insert(args.end(), mode.begin(), mode.end());
        return run_program("suite-judge", "", args);
    }

    fs::path tests, one;
};

// A folder of solutions laid out by expectation, each a link to the fixture
// named for its mode, since a solution in a folder gets no arguments.
class Solutions : public Judge {
protected:
    void SetUp() override {
        Judge::SetUp();
        solutions = root / "solutions";
    }

    void add(const std::string& name) {
        fs::create_directories((solutions / name).parent_path());
        fs::create_symlink(JUDGE_FIXTURE, solutions / name);
    }

    testing_suite::Run judge_solutions(const fs::path& folder, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {"word", "--tests", folder, "--solutions", solutions};
        args.insert(args.end(), limits.begin(), limits.end());
        args.insert(args.end(), more.begin(), more.end());
        return testing_suite::run_program("suite-judge", "", args);
    }

    fs::path solutions;
};

// The verdict of each test line of a report, and the messages.
inline std::pair<std::string, std::string> verdicts_of(const std::string& report) {
    std::istringstream lines(report);
    std::string line, verdicts, messages;
    while (std::getline(lines, line) && !line.starts_with("runs: ")) {
        verdicts += (verdicts.empty() ? "" : " ") + line.substr(line.find(' ') + 1, 2);
        messages += line.substr(line.find("MiB  ") + 5) + "\n";
    }
    return {verdicts, messages};
}

// A file of /proc, empty when its process has gone, even while it is read.
inline std::string process_file(const fs::path& path) {
    std::string text;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    ssize_t n;
    while (file >= 0 && (n = read(file, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    if (file >= 0) close(file);
    return text;
}

// The fixture's lingering processes of the machine that carry `marker`: those
// whose command line is `judge-fixture linger MARKER` (a judge judging the
// fixture carries the marker too, but not as a lingerer's).
inline std::vector<pid_t> lingering(const std::string& marker) {
    const std::string command = std::string("judge-fixture\0linger\0", 21) + marker + '\0';
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (process_file(entry.path() / "cmdline") == command) found.push_back(std::stoi(name));
    }
    return found;
}

// Whether no process lingers with `marker` within a second: a killed process may take a moment to go.
inline bool gone(const std::string& marker) {
    for (int k = 0; k < 50 && !lingering(marker).empty(); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return lingering(marker).empty();
}

// Whether the process has ended (gone, or a zombie) within a second.
inline bool ended(pid_t pid) {
    const auto over = [pid] {
        const std::string text = process_file("/proc/" + std::to_string(pid) + "/stat");
        return text.empty() || text.substr(text.rfind(')') + 2, 1) == "Z";
    };
    for (int k = 0; k < 50 && !over(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return over();
}

// A marker no other test run shares.
inline std::string marker(const std::string& name) { return "judge-test-" + name + "-" + std::to_string(getpid()); }

}  // namespace judge_testing
