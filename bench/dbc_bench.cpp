// Table loading: a generated 2 MB item table, already in memory, loaded with its key index, against
// counting its tabs and line feeds in the same bytes, in the same run (neither times the file read).
// The "ratio" counter is load time over scan time; the goal is 2 or less.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/compare.h"

#include "core/dbc.h"
#include "engine/log.h"

namespace {

// Rows shaped like the item table: 29 columns of ids, numbers, keys and a few Chinese texts.
std::string generated_table(std::size_t bytes) {
    std::string text = "id";
    for (int c = 1; c < 29; ++c) text += fmt::format("\tcol{}", c);
    text += "\n编号" + std::string(28, '\t') + "\n";
    for (int id = 100000; text.size() < bytes; ++id) {
        text +=
            fmt::format("{}\t连衣裙{}\titem_name_{}\t{}\t0\t0\t{}\t0\tbody{}\tbody{}\t{}\t5\t\"dress,d{}\"",
                        id, id, id, id % 50, id % 3 == 0, id % 97, id % 97, id % 1000, id);
        text += "\t\t\t\t\t\t\t0\t0\t120\t0\t0\t2\t0\t0\t\t0\n";
    }
    return text;
}

std::size_t count_separators(const std::vector<std::uint8_t>& bytes) {
    std::size_t n = 0;
    for (std::uint8_t b : bytes) n += (b == 9) | (b == 10);
    return n;
}

void BM_LoadTableAgainstScan(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    const std::string text = generated_table(2 * 1024 * 1024);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    double scan = 0, load = 0;
    for (auto _ : state) {
        scan += bench::seconds_of([&] { benchmark::DoNotOptimize(count_separators(bytes)); });
        std::vector<std::uint8_t> copy = bytes;  // the table takes its bytes over
        dbc table;
        load += bench::seconds_of([&] {
            table.load_bytes("t_item", std::move(copy), 0);
            benchmark::DoNotOptimize(table.get_y());
        });
    }
    const double n = double(state.iterations());
    bench::report_against(state, "load_ms", load / n * 1e3, "scan_ms", scan / n * 1e3);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadTableAgainstScan)->Unit(benchmark::kMillisecond);

}  // namespace
