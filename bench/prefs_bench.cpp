// Preference store costs: one set_int on the SQLite store against the bare SQLite statement it wraps
// (same file settings, one transaction per write), a write followed by save (the commit point every
// player value makes) against the same bare commit, with what its checkpoint thread spends making the
// saves durable, and opening a store of 10,000 keys.

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <sqlite3.h>
#include "bench/compare.h"

#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/prefs/sqlite_prefs.h"

namespace {

std::vector<std::string> bench_keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back(fmt::format("sz_{}", i));
    return keys;
}

// The statement loop the store must keep up with.
class RawPut {
  public:
    explicit RawPut(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &m_db);
        sqlite3_exec(m_db, engine::detail::kPrefsSetupSql, nullptr, nullptr, nullptr);
        sqlite3_prepare_v3(m_db, engine::detail::kPrefsPutSql, -1, SQLITE_PREPARE_PERSISTENT, &m_put,
                           nullptr);
    }
    ~RawPut() {
        sqlite3_finalize(m_put);
        sqlite3_close(m_db);
    }
    void put(const std::string& key, int value) {
        sqlite3_bind_text(m_put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(m_put, 2, 0);
        sqlite3_bind_int(m_put, 3, value);
        sqlite3_step(m_put);
        sqlite3_reset(m_put);
        sqlite3_clear_bindings(m_put);
    }

  private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_put = nullptr;
};

void BM_PrefsSetInt(benchmark::State& state) {
    engine::TempFolder temp;
    auto store = engine::open_sqlite_prefs(temp / "prefs.db");
    const auto keys = bench_keys();
    int i = 0;
    for (auto _ : state) {
        store->set_int(keys[i % keys.size()], i);
        ++i;
    }
}
BENCHMARK(BM_PrefsSetInt);

void BM_SqliteRawPut(benchmark::State& state) {
    engine::TempFolder temp;
    RawPut raw(temp / "raw.db");
    const auto keys = bench_keys();
    int i = 0;
    for (auto _ : state) {
        raw.put(keys[i % keys.size()], i);
        ++i;
    }
}
BENCHMARK(BM_SqliteRawPut);

// The store's writes (with or without a save after each) and the bare statement in alternating
// batches of one run, so disk and cache conditions are shared; "ratio" is the store's time per write
// over the bare statement's.
void compare_with_raw(benchmark::State& state, bool save_each) {
    engine::TempFolder temp;
    auto store = engine::open_sqlite_prefs(temp / "prefs.db");
    RawPut raw(temp / "raw.db");
    const auto keys = bench_keys();
    using Clock = std::chrono::steady_clock;
    Clock::duration store_time{}, raw_time{};
    constexpr int kBatch = 200;
    int i = 0;
    const engine::CheckpointTotals before = engine::checkpoint_totals();
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int n = 0; n < kBatch; ++n) {
            store->set_int(keys[(i + n) % keys.size()], i + n);
            if (save_each) store->save();
        }
        auto t1 = Clock::now();
        for (int n = 0; n < kBatch; ++n) raw.put(keys[(i + n) % keys.size()], i + n);
        auto t2 = Clock::now();
        store_time += t1 - t0;
        raw_time += t2 - t1;
        i += kBatch;
    }
    const double writes = static_cast<double>(state.iterations()) * kBatch;
    const double store_ns = std::chrono::duration<double, std::nano>(store_time).count() / writes;
    const double raw_ns = std::chrono::duration<double, std::nano>(raw_time).count() / writes;
    bench::report_against(state, "store_ns", store_ns, "raw_ns", raw_ns);
    if (save_each) {
        // What the store's checkpoint thread spent making the saves durable, shared out over them:
        // the part of a save the caller's thread does not wait for.
        const engine::CheckpointTotals after = engine::checkpoint_totals();
        state.counters["checkpoint_ns_per_save"] = (after.seconds - before.seconds) * 1e9 / writes;
        state.counters["checkpoints"] = double(after.checkpoints - before.checkpoints);
    }
}

// Goal: at most 1.5.
void BM_PrefsSetIntAgainstRawSqlite(benchmark::State& state) {
    compare_with_raw(state, false);
}
BENCHMARK(BM_PrefsSetIntAgainstRawSqlite);

// A commit point never syncs on the caller's thread; goal: at most 2.
void BM_PrefsWriteAndSaveAgainstRawCommit(benchmark::State& state) {
    compare_with_raw(state, true);
}
BENCHMARK(BM_PrefsWriteAndSaveAgainstRawCommit);

void BM_PrefsOpen10kKeys(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::TempFolder temp;
    {
        auto store = engine::open_sqlite_prefs(temp / "prefs.db");
        for (int i = 0; i < 10'000; ++i) {
            if (i % 2)
                store->set_int(fmt::format("key_{}", i), i);
            else
                store->set_string(fmt::format("key_{}", i), fmt::format("value number {}", i));
        }
        store->save();
    }
    for (auto _ : state) {
        auto store = engine::open_sqlite_prefs(temp / "prefs.db");
        benchmark::DoNotOptimize(store->get_int("key_9999"));
    }
    engine::set_log_to_stderr(true);
}
BENCHMARK(BM_PrefsOpen10kKeys)->Unit(benchmark::kMillisecond);

}  // namespace
