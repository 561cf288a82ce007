// Save document costs for a large record (1,000 owned items, 300 album entries, 200 idle-collection
// segments per list): Collecting_Data and LoadGameData against building and parsing the same document
// with nlohmann-json alone, in alternating batches of one run. "ratio" is the record's time over the
// library's (goal: at most 1.5 each).

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/compare.h"
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/game_player.h"
#include "core/timer.h"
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

nlohmann::json object_of(const ordered_map<int>& map) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

nlohmann::json segments_of(const std::vector<TimeAndNumder>& list) {
    nlohmann::json array = nlohmann::json::array();
    for (const TimeAndNumder& s : list) array.push_back({{"time", s.time}, {"num", s.num}});
    return array;
}

// The same document built with the library's own object type, member by member.
std::string library_document(const game_player& r) {
    nlohmann::json doc;
    doc["DataTime"] = std::to_string(timer::now());
    doc["User"] = *r.user_id;
    doc["AlbumaId"] = object_of(r.m_collection_config_int);
    doc["AlbumaTime"] = object_of(r.m_collectionTime_config_int);
    doc["IntData"] = nlohmann::json::object();
    doc["m_dia"] = r.m_dia;
    doc["JsG_Days"] = r.m_G_day;
    doc["JsG_feel"] = r.m_eGoodFeeling;
    doc["E_Index"] = r.E_Index;
    doc["role_name"] = r.role_name;
    doc["m_memory_index"] = r.m_memory_index;
    doc["m_memory_append_index"] = r.m_memory_append_index;
    doc["StringData"] = nlohmann::json::object();
    doc["ItemData"] = object_of(r.m_config_item);
    doc["m_feedback"] = object_of(r.m_feedback_int);
    doc["m_collect_dia"] = segments_of(r.m_collect_dia_list);
    doc["m_collect_fell"] = segments_of(r.m_collect_fell_list);
    doc["m_attribute_int"] = object_of(r.m_attribute_int);
    return doc.dump();
}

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
    against_library(
        state, [&] { benchmark::DoNotOptimize(record.Collecting_Data()); },
        [&] { benchmark::DoNotOptimize(library_document(record)); });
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
        [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
    engine::set_log_to_stderr(true);
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
