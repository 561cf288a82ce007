/*
 * Reads scene files and the build list, and loads scenes by name or build index, at once or in the
 * background. load_scene reads the file immediately and requests the change. load_scene_async only
 * queues a SceneLoad, which the run's SceneLoading moves from Queued to Built, Activating and
 * Done, through a frame pump and a scene-loaded listener. The folder and build list are shared by
 * the whole process, while the loads belong to one run. At most one scene can be waiting for the
 * change, so a load may lose its place to another.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/files/folders.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object_file.h"
#include "engine/scene/run_local.h"

namespace engine {

using json = nlohmann::json;

namespace {

// Where scene files are: a setting of the process.
struct SceneFiles {
    std::filesystem::path folder = std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data" / "scenes";
    std::optional<std::vector<std::string>> build;  // read on first use, again after set_scene_folder

    static SceneFiles& get() {
        static SceneFiles s;
        return s;
    }
};

}  // namespace

// The background loads of a run (RunOrder::scene_loads): its frames pump them, and what is still in
// flight when it ends is done with an error.
struct SceneLoading {
    // The caller holds the same shared pointer, so a load can leave this list and still report its
    // result.
    std::vector<std::shared_ptr<SceneLoad>> loads;  // in flight, in the order asked for

    // The run ends (a player closing the game, a script's last line) while a scene still loads: no
    // fault, so it is said plainly rather than logged as an error.
    ~SceneLoading() {
        // Empties the member before the walk, so nothing finds these loads in the list while they
        // are being finished.
        for (auto& load : std::exchange(loads, {})) {
            logf("scene \"{}\" was still loading when the run ended", load->m_name);
            finish(*load, "the run ended first", false);
        }
    }

    // Runs once for each run's value, so the pump and the listener are added again in every run,
    // bound to that run's own SceneLoading.
    static void join(SceneLoading& s) {
        Engine& e = Engine::current();
        e.add_frame_pump([&s] { s.pump(); }, RunOrder::scene_loads);
        e.scenes().add_loaded_listener([&s](Scene& scene) { s.activated(scene); });
    }

    // An empty error means success. Resetting m_scene destroys a scene that was built but never
    // handed over. The load stays in the list, so loops can call this while they walk; drop_done
    // removes it afterwards.
    static void finish(SceneLoad& load, std::string error, bool is_fault = true) {
        load.m_stage = SceneLoad::Stage::Done;
        load.m_error = std::move(error);
        load.m_scene.reset();
        load.m_requested = nullptr;
        if (is_fault && !load.m_error.empty())
            log_errorf("scene \"{}\" was not loaded: {}", load.m_name, load.m_error);
    }

    // Moves each load on as far as it can go. A queued load whose file reads well can become Built
    // and request its change in the same call, as the second check follows the first.
    void pump() {
        SceneManager& scenes = Engine::current().scenes();
        // The index and the copied pointer stay good even if the list grows during the walk, which
        // would invalidate iterators.
        for (std::size_t i = 0; i < loads.size(); ++i) {
            const std::shared_ptr<SceneLoad> load = loads[i];
            if (load->m_stage == SceneLoad::Stage::Queued) {
                load->m_scene = read_scene_file(load->m_name);
                if (!load->m_scene)
                    finish(*load, "its file cannot be read");
                else
                    load->m_stage = SceneLoad::Stage::Built;
            }
            // Two loads ready together take turns: the first requests its change, change_pending()
            // then holds back the second, and a later pump requests that one once the first scene
            // is active.
            if (load->m_stage == SceneLoad::Stage::Built && load->m_allow_activation &&
                !scenes.change_pending()) {
                // Taken before the move below empties m_scene. From here on the scene belongs to
                // the SceneManager, and this pointer serves to recognise it by address.
                load->m_requested = load->m_scene.get();
                load->m_stage = SceneLoad::Stage::Activating;
                scenes.request_change(std::move(load->m_scene));
            }
        }
        drop_done();
    }

    void activated(Scene& scene) {
        for (auto& load : loads) {
            // Queued and Built loads have asked for nothing yet, so another scene becoming active
            // does not end them.
            if (load->m_stage != SceneLoad::Stage::Activating) continue;
            if (load->m_requested == &scene)
                finish(*load, {});
            else
                finish(*load, fmt::format("scene \"{}\" was loaded in its place", scene.name()));
        }
        drop_done();
    }

    // A load whose scene waits for the change at the end of this frame loses it to `next`.
    void replace_pending(const std::string& next) {
        // Compares addresses, so it must run while the waiting scene still exists, before the new
        // request replaces it.
        const Scene* pending = Engine::current().scenes().pending_scene();
        for (auto& load : loads) {
            if (load->m_stage == SceneLoad::Stage::Activating && load->m_requested == pending) {
                finish(*load, fmt::format("scene \"{}\" was loaded in its place", next));
            }
        }
        drop_done();
    }

    void drop_done() {
        std::erase_if(loads, [](const auto& l) { return l->is_done(); });
    }
};

SceneLoad::SceneLoad(std::string name) : m_name(std::move(name)) {}

SceneLoad::~SceneLoad() = default;

// Moves in steps, not smoothly: 0.9 means the file is read and only activation remains. A failed
// load also reports 1, so a full value alone does not mean success.
float SceneLoad::progress() const {
    switch (m_stage) {
        case Stage::Queued:
            return 0.0f;
        case Stage::Built:
        case Stage::Activating:
            return 0.9f;
        case Stage::Done:
            return 1.0f;
    }
    return 0.0f;
}

namespace {
// The value itself is made on first use in a run, and join then adds its hooks.
RunLocal<SceneLoading> g_loads(RunOrder::scene_loads, &SceneLoading::join);
}  // namespace

// Makes the run's SceneLoading ahead of the first background load, so its pump and listener are
// already in place.
void join_scene_loads() {
    (void)g_loads.get();
}

const std::filesystem::path& scene_folder() {
    return SceneFiles::get().folder;
}

void set_scene_folder(std::filesystem::path folder) {
    SceneFiles::get().folder = std::move(folder);
    // Makes the next build_scenes() read build.json from the new folder. References to the old
    // list end here.
    SceneFiles::get().build.reset();
}

const std::vector<std::string>& build_scenes() {
    auto& build = SceneFiles::get().build;
    if (build) return *build;
    // Filled before reading, so a missing or malformed file leaves an empty list that is kept: the
    // error is logged once, not on every call.
    build.emplace();
    const std::filesystem::path file = scene_folder() / "build.json";
    auto bytes = read_file_bytes(file);
    if (!bytes) {
        log_errorf("{}: the build list cannot be read", file.string());
        return *build;
    }
    const json data = parse_object_file(*bytes, file.string());
    if (data.is_discarded()) return *build;
    // A value that is not an object gets end() here, and the test below rejects it before the
    // iterator is used.
    const auto scenes = data.is_object() ? data.find("scenes") : data.end();
    if (!data.is_object() || scenes == data.end() || !scenes->is_array()) {
        log_errorf("{}: the build list needs {{\"scenes\": [names]}}", file.string());
        return *build;
    }
    // With ["menu", 7, "home"] the list becomes "menu", "", "home", so "home" keeps index 2.
    for (const json& name : *scenes) {
        if (name.is_string()) {
            build->push_back(name.get<std::string>());
        } else {
            // Kept as an empty name, so the indices after it stay what the list says.
            log_errorf("{}: build index {} is not a scene name", file.string(), build->size());
            build->emplace_back();
        }
    }
    return *build;
}

int scene_build_index(std::string_view name) {
    // Entries that were not names are stored empty, so an empty name would otherwise match one of
    // them. A name listed twice gives its first index.
    if (name.empty()) return -1;
    const auto& build = build_scenes();
    const auto it = std::find(build.begin(), build.end(), name);
    return it == build.end() ? -1 : static_cast<int>(it - build.begin());
}

namespace {

// A scene file's JSON; discarded (logged) when it cannot be read.
json scene_json(std::string_view name, std::string& file) {
    auto path = resolve_inside(scene_folder(), std::string(name) + ".json");
    if (!path) return json::value_t::discarded;  // logged
    // Set before the read, so the caller's later messages can name the file.
    file = path->string();
    auto bytes = read_file_bytes(*path);
    if (!bytes) {
        log_errorf("scene \"{}\" not found: {}", name, file);
        return json::value_t::discarded;
    }
    return parse_object_file(*bytes, file);
}

}  // namespace

// Builds a scene that is not loaded, so none of its objects wake until it is activated. A wrong
// overall shape gives null; smaller mistakes, such as an unknown member, are logged and reading
// goes on.
std::unique_ptr<Scene> read_scene_file(std::string_view name) {
    std::string file;
    const json data = scene_json(name, file);
    if (data.is_discarded()) return nullptr;
    if (!data.is_object()) {
        log_errorf("{}: a scene needs {{\"objects\": [...]}}", file);
        return nullptr;
    }
    // A variant is another scene with some of its templates swapped, and objects of its own after it.
    json objects = json::array();
    std::map<std::string, std::string, std::less<>> swaps;
    if (const auto base = data.find("base"); base != data.end()) {
        std::string base_file;
        // A base that is not a string becomes a null value, which fails the object test below like
        // an unreadable file does.
        const json base_data = base->is_string() ? scene_json(base->get<std::string>(), base_file) : json();
        const auto base_objects = base_data.is_object() ? base_data.find("objects") : base_data.end();
        // A base with its own base is refused, so variants are one level deep and cannot refer to
        // each other in a circle.
        if (!base_data.is_object() || base_data.contains("base") || base_objects == base_data.end() ||
            !base_objects->is_array()) {
            log_errorf("{}: \"base\" must name a scene of objects (not another variant)", file);
            return nullptr;
        }
        // The base's objects come first and the variant's own are appended below, so the base's
        // keep their positions in the array.
        objects = *base_objects;
        if (const auto t = data.find("templates"); t != data.end() && !t->is_object()) {
            log_errorf("{}: \"templates\" must map template names to template names", file);
        } else if (t != data.end()) {
            for (const auto& [from, to] : t->items()) {
                if (to.is_string())
                    swaps.emplace(from, to.get<std::string>());
                else
                    log_errorf("{}: template \"{}\" must be swapped for a template's name", file, from);
            }
        }
    } else if (const auto own = data.find("objects"); own == data.end() || !own->is_array()) {
        log_errorf("{}: a scene needs {{\"objects\": [...]}}", file);
        return nullptr;
    }
    if (const auto own = data.find("objects"); own != data.end() && own->is_array())
        objects.insert(objects.end(), own->begin(), own->end());
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it.key() != "objects" && it.key() != "base" && it.key() != "templates")
            log_errorf("{}: unknown member \"{}\"", file, it.key());
    }
    // Swaps once, without following chains: with "a" to "b" and "b" to "c", asking for "a" gives
    // "b". The lookup serves the joined array, so the variant's own objects are swapped too. It
    // refers to swaps, which must outlive read_objects.
    const TemplateLookup templates = [&swaps](std::string_view wanted) {
        const auto swapped = swaps.find(wanted);
        return built_in_template(swapped == swaps.end() ? wanted : std::string_view(swapped->second));
    };
    ObjectFileRead read = read_objects(objects, file, templates);
    auto scene = std::make_unique<Scene>(std::string(name));
    // Stays -1 for a scene that the build list does not name.
    scene->set_build_index(scene_build_index(name));
    for (auto& root : read.roots) scene->adopt(std::move(root));
    return scene;
}

namespace {
// The name at a build index; nothing (logged) outside the list.
std::optional<std::string> build_name(int index) {
    const auto& build = build_scenes();
    // The sign is tested before the cast, as -1 would turn into a huge index. An empty entry
    // counts as no scene.
    if (index < 0 || static_cast<std::size_t>(index) >= build.size() || build[std::size_t(index)].empty()) {
        log_errorf("no scene at build index {} (the build list has {})", index, build.size());
        return std::nullopt;
    }
    return build[std::size_t(index)];
}
}  // namespace

// The file is read now but the active scene changes at the end of the frame. On false nothing was
// requested and the current scene stays.
bool load_scene(std::string_view name) {
    auto scene = read_scene_file(name);
    if (!scene) return false;
    // Goes before request_change, which destroys the scene it replaces. Loads not yet activating
    // are left alone and can still take over later. Without a SceneLoading in this run there is
    // nothing to tell.
    if (SceneLoading* loads = g_loads.get_if()) loads->replace_pending(scene->name());
    Engine::current().scenes().request_change(std::move(scene));
    return true;
}

bool load_scene(int build_index) {
    auto name = build_name(build_index);
    return name && load_scene(*name);
}

// Reads nothing here, so a missing file shows up later as an error on the returned load, not as a
// null result.
std::shared_ptr<SceneLoad> load_scene_async(std::string_view name) {
    auto load = std::make_shared<SceneLoad>(std::string(name));
    g_loads.get().loads.push_back(load);
    return load;
}

std::shared_ptr<SceneLoad> load_scene_async(int build_index) {
    auto name = build_name(build_index);
    if (name) return load_scene_async(*name);
    // A bad index still gives a load, already done with an error and named like "#7", so callers
    // need no null check. It never joins the list.
    auto load = std::make_shared<SceneLoad>("#" + std::to_string(build_index));
    SceneLoading::finish(*load, "no such build index");
    return load;
}

}  // namespace engine
