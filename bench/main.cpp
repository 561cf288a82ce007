// The benchmark program's start: Google Benchmark's own, plus a line of context on how to read it.

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Debian packages only a debug build of the library (it warns "Library was built as DEBUG"). That
    // slows its own loop, not our code: every counter here is timed around our code with steady_clock,
    // and each ratio against a baseline of the same run.
    benchmark::AddCustomContext("benchmark_library",
                                "Debian's debug build; counters time our code directly, so they hold");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
