// Component fields read from arbitrary JSON (as scene and template files set them): every kind, lists,
// nested records and refs assigned afterwards. Checks: reading never crashes, a failed read leaves
// the component usable, and what is written back reads again without errors.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/field_json.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

struct Stop {
    std::string name;
    engine::Ref<engine::SceneObject> at;
    std::vector<engine::Vec2> points;
    static void describe(engine::Fields& f) {
        f.add("name", &Stop::name);
        f.add("at", &Stop::at);
        f.add("points", &Stop::points);
    }
};

struct Fuzzed : engine::Component {
    bool flag = false;
    int count = 0;
    std::int64_t stamp = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    engine::Vec3 offset{0};
    engine::Vec4 margin{0};
    engine::Quat turn = engine::quat_identity;
    engine::Color tint;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Fuzzed> peer;
    std::vector<engine::Ref<engine::Component>> parts;
    std::vector<float> numbers;
    std::vector<Stop> stops;
    Stop main_stop;
    static void describe(engine::Fields& f) {
        f.add("flag", &Fuzzed::flag);
        f.add("count", &Fuzzed::count);
        f.add("stamp", &Fuzzed::stamp);
        f.add("speed", &Fuzzed::speed);
        f.add("precise", &Fuzzed::precise);
        f.add("label", &Fuzzed::label);
        f.add("offset", &Fuzzed::offset);
        f.add("margin", &Fuzzed::margin);
        f.add("turn", &Fuzzed::turn);
        f.add("tint", &Fuzzed::tint);
        f.add("target", &Fuzzed::target);
        f.add("peer", &Fuzzed::peer);
        f.add("parts", &Fuzzed::parts);
        f.add("numbers", &Fuzzed::numbers);
        f.add("stops", &Fuzzed::stops);
        f.add("main_stop", &Fuzzed::main_stop);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::set_log_to_stderr(false), true);
    (void)quiet;
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;

    static auto holder = engine::SceneObject::create_detached("holder");
    Fuzzed& c = holder->add_component<Fuzzed>();
    std::vector<engine::RefRequest> refs;
    engine::read_fields(c, doc, [&](engine::RefRequest r) { refs.push_back(std::move(r)); });
    // Targets of every kind, some of the wrong type.
    for (std::size_t i = 0; i < refs.size(); ++i) {
        engine::Object* targets[] = {holder.get(), &c, &holder->transform(), nullptr};
        refs[i].assign(targets[i % 4]);
    }
    const nlohmann::json written = engine::write_fields(c);
    Fuzzed& again = holder->add_component<Fuzzed>();
    engine::LogCapture capture;
    // Refs written back are paths; they go to the handler, so the read itself must succeed.
    if (!engine::read_fields(again, written, [](engine::RefRequest) {})) __builtin_trap();
    engine::destroy_now(&c);
    engine::destroy_now(&again);
    return 0;
}
