#pragma once
// Runs numbered pieces of work on several threads and takes their results in
// number order, so that a parallel campaign reports exactly what a serial one
// does: the same runs, and the lowest-numbered finding.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tools {

// work(index) for index 1 to count, on `jobs` threads; consume(index, result)
// on the calling thread, in index order. Once consume returns false no later
// index starts, and the call returns when the running ones have ended. At most
// a few results per thread wait to be consumed. `work` must not throw.
template <class Result, class Work, class Consume>
void run_in_order(std::int64_t count, int jobs, Work work, Consume consume) {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::int64_t, Result> done;
    std::int64_t next = 1, last = count, consumed = 0;
    const std::int64_t window = 4 * static_cast<std::int64_t>(jobs);
    auto worker = [&] {
        for (;;) {
            std::int64_t index;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return next > last || next <= consumed + window; });
                if (next > last) return;
                index = next++;
            }
            Result result = work(index);
            {
                std::lock_guard lock(mutex);
                done.emplace(index, std::move(result));
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < jobs; ++k) threads.emplace_back(worker);
    for (std::int64_t index = 1; index <= count; ++index) {
        Result result;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return done.contains(index); });
            result = std::move(done.at(index));
            done.erase(index);
            consumed = index;
        }
        changed.notify_all();
        if (!consume(index, result)) {
            std::lock_guard lock(mutex);
            last = index;
            break;
        }
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace tools
