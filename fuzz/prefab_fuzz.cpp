// Object template and scene files from arbitrary bytes: objects, components, fields, refs by path
// inside the file, nesting. Checks: loading never crashes, and a template whose names can be written
// as paths reads back from what it writes without a single problem; instantiating it runs a frame.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/object_file.h"
#include "engine/scene/prefab.h"

namespace {

struct Binding {
    engine::Ref<engine::SceneObject> target;
    std::string component;
    std::string method;
    static void describe(engine::Fields& f) {
        f.add("target", &Binding::target);
        f.add("component", &Binding::component);
        f.add("method", &Binding::method);
    }
};

struct Switch : engine::Behaviour {
    static constexpr const char* component_type_name = "Switch";
    int state = 0;
    std::string label;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Switch> peer;
    engine::Ref<engine::Component> any;
    std::vector<Binding> on_click;
    void update() override { ++state; }
    static void describe(engine::Fields& f) {
        f.add("state", &Switch::state);
        f.add("label", &Switch::label);
        f.add("target", &Switch::target);
        f.add("peer", &Switch::peer);
        f.add("any", &Switch::any);
        f.add("on_click", &Switch::on_click);
    }
};

struct Light : engine::Component {
    static constexpr const char* component_type_name = "Light";
    engine::Color tint;
    static void describe(engine::Fields& f) { f.add("tint", &Light::tint); }
};

bool names_are_paths(const engine::SceneObject& o) {
    if (o.name().find_first_of("/#") != std::string::npos) return false;
    for (const auto& c : o.children()) {
        if (!names_are_paths(*c)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (engine::set_log_to_stderr(false), engine::ComponentRegistry::add<Switch>(),
                               engine::ComponentRegistry::add<Light>(), true);
    (void)ready;
    const std::span bytes(data, size);
    // The scene form, {"objects": [...]}, reads its roots the same way.
    const nlohmann::json doc = engine::parse_object_file(bytes, "fuzzed.json");
    if (doc.is_object() && doc.contains("objects")) {
        engine::ObjectFileRead scene = engine::read_objects(doc["objects"], "fuzzed.json");
        for (auto& root : scene.roots) engine::active_scene().adopt(std::move(root));
        engine::Engine::current().tick(0.02f);
        engine::reset_run();
        return 0;
    }
    auto prefab = engine::Prefab::from_bytes(bytes, "fuzzed", "fuzzed.prefab.json");
    if (!prefab) return 0;

    if (names_are_paths(prefab->root())) {
        const nlohmann::json written = engine::write_object(prefab->root());
        if (engine::read_object(written, "written").problems != 0) __builtin_trap();
    }
    engine::instantiate(*prefab);
    engine::Engine::current().tick(0.02f);
    engine::reset_run();
    return 0;
}
