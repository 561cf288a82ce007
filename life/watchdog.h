#pragma once
// A limit on how long a piece of work in a test may take: when it has not come back in time the
// test program stops with a message, so a hang fails the run instead of stalling it.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

template <class Work>
void within_seconds(double limit, Work&& work) {
    std::mutex mutex;
    std::condition_variable done_signal;
    bool done = false;
    std::thread dog([&] {
        std::unique_lock lock(mutex);
        if (!done_signal.wait_for(lock, std::chrono::duration<double>(limit), [&] { return done; })) {
            std::fprintf(stderr, "the work did not finish within %.1f s: it hangs\n", limit);
            std::_Exit(1);
        }
    });
    work();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    done_signal.notify_one();
    dog.join();
}
