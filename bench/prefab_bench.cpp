// Instantiating a 200-object template read from a file through Resources, per object: the same tree
// shape as the code-built template beside it, with refs inside the tree written as paths.

#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/files/folders.h"
#include "engine/files/resources.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"

namespace {

struct FilePart : engine::Component {
    static constexpr const char* component_type_name = "BenchFilePart";
    int value = 0;
    float weight = 1.0f;
    engine::Ref<engine::SceneObject> partner;
    static void describe(engine::Fields& f) {
        f.add("value", &FilePart::value);
        f.add("weight", &FilePart::weight);
        f.add("partner", &FilePart::partner);
    }
};

// A tree four children wide; object i's partner is object i / 2, named by its path.
nlohmann::json tree_of(int objects) {
    std::vector<nlohmann::json> nodes(static_cast<std::size_t>(objects));
    std::vector<std::string> paths(static_cast<std::size_t>(objects));
    paths[0] = "template";
    for (int i = 1; i < objects; ++i)
        paths[std::size_t(i)] = fmt::format("{}/part{}", paths[std::size_t((i - 1) / 4)], i);
    for (int i = 0; i < objects; ++i) {
        nlohmann::json& n = nodes[std::size_t(i)];
        n["name"] = i == 0 ? "template" : fmt::format("part{}", i);
        n["children"] = nlohmann::json::array();
        if (i > 0) {
            n["components"] = {
                {{"type", "BenchFilePart"}, {"value", i}, {"partner", "@" + paths[std::size_t(i / 2)]}}};
        }
    }
    // Children are filled in from the leaves up so every node is complete when copied into its parent.
    for (int i = objects - 1; i > 0; --i) {
        auto& siblings = nodes[std::size_t((i - 1) / 4)]["children"];
        siblings.insert(siblings.begin(), nodes[std::size_t(i)]);
    }
    return nodes[0];
}

void BM_InstantiateFilePrefab200Objects(benchmark::State& state) {
    constexpr int kObjects = 200;
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::ComponentRegistry::add<FilePart>();
    engine::TempFolder resources;
    std::filesystem::create_directories(resources / "bench");
    std::ofstream(resources / "bench/tree.prefab.json") << tree_of(kObjects).dump();
    const engine::Folders saved = engine::folders();
    engine::set_folders({resources.path(), saved.streaming, saved.writable});
    engine::Resources::reset();
    auto prefab = engine::Resources::load<engine::Prefab>("bench/tree");
    if (!prefab || prefab->root().descendants().size() != kObjects - 1) {
        state.SkipWithError("the template file did not load whole");
        return;
    }
    for (auto _ : state) {
        engine::SceneObject& copy = engine::instantiate(*prefab);
        state.PauseTiming();
        engine::destroy_now(&copy);
        state.ResumeTiming();
    }
    state.counters["per_object"] = benchmark::Counter(
        double(state.iterations()) * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    prefab.reset();
    engine::Resources::reset();
    engine::set_folders(saved);
    engine::reset_run();
}
BENCHMARK(BM_InstantiateFilePrefab200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
