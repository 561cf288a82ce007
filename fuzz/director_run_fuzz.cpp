// Story scripts run on the director, not only read. The input is the script file "config/fuzz" of the
// writable folder's config bundle; its label "start" (or the one a first line "label:<name>" names)
// is played for six seconds of frames against stand-in scene objects: the hub, registered objects
// ("m", "Pole"), characters without a model ("girl01", "boy"), captions, a backdrop and a shaken root.
// Scripts may name themselves or each other ("fuzz,<label>"). Checks: nothing crashes, and however
// the scripts call one another the stack and each script stay within the director's bounds.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "core/cmessage_center.h"
#include "core/core_components.h"
#include "core/sys.h"
#include "director/director.h"
#include "director/director_components.h"
#include "engine/clock.h"
#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/ui/label.h"
#include "fuzz/labelled_input.h"

namespace {

constexpr int kFrames = 120;
constexpr float kFrame = 0.05f;

engine::SceneObject& object(const char* name) {
    return engine::create_object(name);
}

// A fresh run with the stand-in scene; the director, started.
director& stage(const std::filesystem::path& writable) {
    engine::reset_run();
    engine::Folders folders = engine::default_folders();
    folders.writable = writable;
    engine::set_folders(folders);
    engine::set_prefs(nullptr);
    static const auto clock = std::make_shared<engine::FakeClock>();
    engine::set_device_clock(clock);
    engine::Engine::current().set_fake_clock(clock);
    object("bus").add_component<cmessage_center>();
    object("sys").add_component<sys>();
    director& d = object("director").add_component<director>();
    for (const char* name : {"m", "Pole"}) d.m_objects.emplace_back(&object(name));
    for (const char* name : {"girl01", "boy"}) d.m_units.emplace_back(&object(name));
    engine::SceneObject& film = object("film");
    film.add_component<engine::UILabel>();
    d.m_film_label = &film;
    d.m_center_label = &film;
    d.m_root = &object("root");
    d.m_back = &object("back");
    engine::Engine::current().tick(kFrame);
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    register_core_components();
    register_director_components();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TempFolder writable;
    const auto input = read_labelled_input({reinterpret_cast<const char*>(data), size});
    if (!input) return 0;
    const std::string& label = input->label;
    const std::string_view text = input->script;
    std::filesystem::create_directories(writable.path() / "config");
    std::ofstream(writable.path() / "config" / "fuzz.xml", std::ios::binary | std::ios::trunc) << text;

    director& d = stage(writable.path());
    (void)d.play_director("fuzz", label, true, true);
    for (int frame = 0; frame < kFrames; ++frame) {
        engine::Engine::current().tick(kFrame);
        director* live = director::_instance.get();
        if (!live) break;  // a script may destroy what it finds
        if (live->m_directors.size() > director::kMaxDepth) std::abort();
        for (const auto& script : live->m_directors) {
            if (script->lists.size() + script->time_lists.size() > director::kMaxCommands) std::abort();
        }
    }
    engine::reset_run();
    return 0;
}
