// Save document costs for a large record (1,000 owned items, 300 album entries, 200 idle-collection
// segments per list), in alternating batches of one run: Collecting_Data (building the document and
// writing it) against the JSON library writing that same document, already built; LoadGameData
// (reading it into a fresh record) against the library reading the same text with a handler that
// keeps nothing. "ratio" is the record's time over the library's (goal: at most 2 each).

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include "bench/compare.h"

#include "core/game_player.h"
#include "engine/log.h"

namespace {

using Clock = std::chrono::steady_clock;

game_player large_record() {
    game_player record;
    record.user_id = "account-0001";
    for (int i = 0; i < 300; ++i) {
        record.m_collection_config_int.set(fmt::format("album_{:03}", i), 1);
        record.m_collectionTime_config_int.set(fmt::format("album_{:03}", i), 1);
    }
    for (int i = 0; i < 1000; ++i) record.m_config_item.set(std::to_string(1000000 + i * 7), i % 9 + 1);
    for (int i = 0; i < 60; ++i) record.m_feedback_int.set(std::to_string(i), i * 3);
    for (int i = 0; i < 200; ++i) {
        record.m_collect_dia_list.emplace_back(i * 600, i * 0.25);
        record.m_collect_fell_list.emplace_back(i * 600, i * 1.5);
    }
    for (int i = 0; i < 40; ++i) record.m_memory_append_index.push_back(i);
    record.set_default_attributes();
    record.m_dia = 123456;
    record.m_eGoodFeeling = 9876;
    return record;
}

// A reader that keeps nothing: what the library's parsing costs by itself.
struct IgnoreAll : nlohmann::json_sax<nlohmann::json> {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
};

template <class Ours, class Library>
void against_library(benchmark::State& state, Ours ours, Library library) {
    Clock::duration our_time{}, library_time{};
    constexpr int kBatch = 20;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int n = 0; n < kBatch; ++n) ours();
        const auto t1 = Clock::now();
        for (int n = 0; n < kBatch; ++n) library();
        const auto t2 = Clock::now();
        our_time += t1 - t0;
        library_time += t2 - t1;
    }
    const double runs = static_cast<double>(state.iterations()) * kBatch;
    const double our_us = std::chrono::duration<double, std::micro>(our_time).count() / runs;
    const double library_us = std::chrono::duration<double, std::micro>(library_time).count() / runs;
    bench::report_against(state, "record_us", our_us, "json_us", library_us);
}

void BM_Collecting_Data(benchmark::State& state) {
    const game_player record = large_record();
    const auto document = nlohmann::ordered_json::parse(record.Collecting_Data());
    against_library(
        state, [&] { benchmark::DoNotOptimize(record.Collecting_Data()); },
        [&] {
            benchmark::DoNotOptimize(document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        });
}
BENCHMARK(BM_Collecting_Data)->Unit(benchmark::kMicrosecond);

void BM_LoadGameData(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    const std::string text = large_record().Collecting_Data();
    against_library(
        state,
        [&] {
            game_player record;
            record.LoadGameData(text);
            benchmark::DoNotOptimize(record.m_config_item.size());
        },
        [&] {
            IgnoreAll reader;
            benchmark::DoNotOptimize(nlohmann::json::sax_parse(text, &reader));
        });
    engine::set_log_to_stderr(true);
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
