// The story director's costs against plain code doing the same work in the same run:
// - 10,000 step commands of a no-op kind run by director::msg (each record fresh, as a story runs each
//   line once, so every command is looked up; run mark) against a plain chain of key comparisons over
//   the same fresh records, as a hand-written dispatcher would do it ("ratio", goal: <= 2);
// - reading the largest shipped story script, every label of it, into commands against parsing it
//   with pugixml alone ("load_ratio", goal: <= 2).

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench/compare.h"
#include "director/director.h"
#include "director/director_script.h"
#include "director/s_command.h"
#include "director/s_director.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int kCommands = 10000;

const std::vector<std::string_view> kArguments = {"girl01", "1"};

std::vector<s_command> no_op_records() {
    std::vector<s_command> records;
    const char* kinds[] = {"guide", "hide_phone", "show_head_point", "hide_head_point"};
    for (int i = 0; i < kCommands; ++i) records.emplace_back(kinds[i % 4], kArguments);
    return records;
}

// What a hand-written dispatcher of these keys does.
long plain_dispatch(std::vector<s_command>& records) {
    long seen = 0;
    for (s_command& m : records) {
        m.m_remove = true;
        if (m.m_type == "guide")
            seen += 1;
        else if (m.m_type == "hide_phone")
            seen += 2;
        else if (m.m_type == "show_head_point")
            seen += 3;
        else if (m.m_type == "hide_head_point")
            seen += 4;
    }
    return seen;
}

void BM_StepCommandsAgainstAPlainDispatch(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    director& stage = engine::create_object("director").add_component<director>();
    const auto fresh = no_op_records();
    double ours = 0, base = 0;
    for (auto _ : state) {
        auto records = fresh;
        ours += bench::seconds_of([&] {
            for (s_command& m : records) benchmark::DoNotOptimize(stage.msg(m));
        });
        records = fresh;
        base += bench::seconds_of([&] { benchmark::DoNotOptimize(plain_dispatch(records)); });
    }
    bench::report_against(state, "director_ms", ours * 1000 / double(state.iterations()), "plain_ms",
                          base * 1000 / double(state.iterations()));
    engine::reset_run();
}

std::filesystem::path largest_script(std::string& text) {
    const auto folder = std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data" / "streaming" / "config";
    std::filesystem::path largest;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml" || entry.path().stem().string().starts_with("face_data"))
            continue;
        if (largest.empty() || entry.file_size() > std::filesystem::file_size(largest))
            largest = entry.path();
    }
    std::ifstream in(largest, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    text = read.str();
    return largest;
}

void BM_LoadingTheLargestScriptAgainstPugixml(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    std::string text;
    largest_script(text);
    double ours = 0, base = 0;
    for (auto _ : state) {
        ours += bench::seconds_of([&] {
            std::vector<labelled_director> scripts;
            benchmark::DoNotOptimize(read_director_scripts(text, scripts));
        });
        base += bench::seconds_of([&] {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
        });
    }
    bench::report_against(state, "read_us", ours * 1e6 / double(state.iterations()), "pugixml_us",
                          base * 1e6 / double(state.iterations()), "load_ratio");
}

}  // namespace

BENCHMARK(BM_StepCommandsAgainstAPlainDispatch);
BENCHMARK(BM_LoadingTheLargestScriptAgainstPugixml);
