// Table loading: reading a generated 2 MB item table from its file and loading it with its key index,
// against reading the same file and only counting its tabs and line feeds, in the same run. The
// "ratio" counter is load time over scan time; the goal is 2 or less.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/dbc.h"
#include "engine/files/file_io.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"

namespace {

// Rows shaped like the item table: 29 columns of ids, numbers, keys and a few Chinese texts.
std::string generated_table(std::size_t bytes) {
    std::string text = "id";
    for (int c = 1; c < 29; ++c) text += fmt::format("\tcol{}", c);
    text += "\n编号" + std::string(28, '\t') + "\n";
    for (int id = 100000; text.size() < bytes; ++id) {
        text += fmt::format("{}\t连衣裙{}\titem_name_{}\t{}\t0\t0\t{}\t0\tbody{}\tbody{}\t{}\t5\t\"dress,d{}\"", id, id, id,
                            id % 50, id % 3 == 0, id % 97, id % 97, id % 1000, id);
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
    engine::TempFolder temp;
    const auto path = temp / "t_item.txt";
    const std::string text = generated_table(2 * 1024 * 1024);
    if (!engine::write_file_atomic(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})) {
        state.SkipWithError("cannot write the table");
        return;
    }
    using clock = std::chrono::steady_clock;
    clock::duration scan{}, load{};
    for (auto _ : state) {
        auto start = clock::now();
        auto bytes = engine::read_file_bytes(path);
        benchmark::DoNotOptimize(count_separators(*bytes));
        scan += clock::now() - start;

        start = clock::now();
        dbc table;
        table.load_bytes("t_item", std::move(*engine::read_file_bytes(path)), 0);
        benchmark::DoNotOptimize(table.get_y());
        load += clock::now() - start;
    }
    state.counters["ratio"] = std::chrono::duration<double>(load) / std::chrono::duration<double>(scan);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadTableAgainstScan)->Unit(benchmark::kMillisecond);

}  // namespace
