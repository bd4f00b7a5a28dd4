#pragma once
// The progress line on standard error: rewritten in place on a terminal, plain
// lines at every tenth of the runs otherwise.

#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

namespace tools {

class Progress {
public:
    Progress(std::string_view task, std::int64_t runs, bool terminal)
        : task_(task), runs_(runs), terminal_(terminal), step_(runs / 10 > 0 ? runs / 10 : 1) {}

    // Before the result of run `run` is awaited.
    void starting(std::int64_t run) {
        const auto now = std::chrono::steady_clock::now();
        if (terminal_ && (run == 1 || now - shown_ >= std::chrono::milliseconds(100))) {
            std::cerr << '\r' << line(run, 0) << std::flush;
            shown_ = now;
        }
    }

    // After run `run` ended, with the failures so far: a line of its own at
    // the end and at each new failure.
    void finished(std::int64_t run, int failures) {
        const bool new_failure = failures != failures_;
        failures_ = failures;
        if (terminal_ && (run == runs_ || new_failure)) std::cerr << '\r' << line(run, failures) << '\n';
        else if (!terminal_ && (run % step_ == 0 || run == runs_ || new_failure))
            std::cerr << line(run, failures) << '\n';
        std::cerr.flush();
    }

private:
    std::string line(std::int64_t run, int failures) const {
        return "suite-stress " + task_ + ": run " + std::to_string(run) + " of " + std::to_string(runs_) + ", " +
               std::to_string(failures) + (failures == 1 ? " failure" : " failures");
    }

    std::string task_;
    std::int64_t runs_;
    bool terminal_;
    std::int64_t step_;
    int failures_ = 0;
    std::chrono::steady_clock::time_point shown_{};
};

}  // namespace tools
