#pragma once
// Helpers for benchmarks that measure our code against a baseline in the same run, so the ratio
// holds on any machine and any load.

#include <chrono>
#include <ctime>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

// Wall-clock seconds one call of f takes.
template <class F>
double seconds_of(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds of this thread's CPU one call of f takes: what the loaded machine's other work does not
// stretch.
template <class F>
double thread_seconds_of(F&& f) {
    timespec a{}, b{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    f();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    return double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) * 1e-9;
}

// Reports both costs and ours divided by the baseline's (0 when the baseline took no time).
inline void report_against(benchmark::State& state, const std::string& ours_name, double ours,
                           const std::string& base_name, double base,
                           const std::string& ratio_name = "ratio") {
    state.counters[ours_name] = ours;
    state.counters[base_name] = base;
    state.counters[ratio_name] = base > 0 ? ours / base : 0;
}

}  // namespace bench
