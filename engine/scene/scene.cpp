/*
 * Keeps root objects in scenes and swaps the active scene for a requested one. request_change only
 * stores the next scene; apply_pending_change later unloads the old scene, wakes the new one and
 * calls the listeners. Hooks and listeners may change the lists being walked, so those walks use
 * snapshots of weak references or ids.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}
// Defined here, where SceneObject is a complete type, as destroying the owned roots needs.
Scene::~Scene() = default;

SceneObject& Scene::create_object(std::string name) {
    return adopt(SceneObject::create_detached(std::move(name)));
}

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> object) {
    SceneObject& o = *object;
    o.m_parent = nullptr;
    m_roots.push_back(std::move(object));
    o.set_scene(this);
    // Comes last, since waking may run hooks that expect the object to be in its scene already. In
    // a scene that is not loaded nothing wakes.
    o.update_activation(m_loaded);
    return o;
}

SceneObject* Scene::find_root(std::string_view name) const {
    for (const auto& r : m_roots.items()) {
        if (r->name() == name) return r.get();
    }
    return nullptr;
}

SceneManager::SceneManager(Engine& engine)
    : m_engine(engine),
      m_active(std::make_unique<Scene>("Untitled")),
      m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // Both scenes start empty, so setting the flag is enough; objects created in them wake at
    // once.
    m_active->m_loaded = true;
    m_persistent->m_loaded = true;
}

SceneManager::~SceneManager() = default;

std::vector<Scene*> SceneManager::loaded_scenes() {
    return {m_active.get(), m_persistent.get()};
}

void SceneManager::request_change(std::unique_ptr<Scene> next) {
    if (!next) {
        log_error("SceneManager: a scene change needs a scene");
        return;
    }
    if (next->is_loaded()) {
        log_errorf("SceneManager: scene \"{}\" is already loaded", next->name());
        return;
    }
    // Destroys a scene requested earlier and still waiting.
    m_pending = std::move(next);
}

void SceneManager::dont_destroy_on_load(SceneObject& object) {
    // The whole tree moves, even when a child was passed.
    SceneObject& root = object.root();
    if (!root.m_scene) {
        log_errorf("dont_destroy_on_load: \"{}\" is not in a scene", root.name());
        return;
    }
    root.m_dont_destroy_on_load = true;
    if (root.m_scene == m_persistent.get()) return;
    auto owned = root.release_from_owner();
    m_persistent->m_roots.push_back(std::move(owned));
    root.set_scene(m_persistent.get());
}

SceneListenerId SceneManager::add_loaded_listener(std::function<void(Scene&)> listener) {
    m_listeners.push_back({m_next_listener, std::move(listener)});
    return m_next_listener++;
}

void SceneManager::remove_loaded_listener(SceneListenerId id) {
    std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
}

void SceneManager::unload(Scene& scene) {
    // Hooks may add roots while the old ones go; a few passes catch those, the rest go without hooks.
    for (int pass = 0; pass < 3 && !scene.m_roots.empty(); ++pass) {
        std::vector<Ref<SceneObject>> roots;
        for (const auto& r : scene.m_roots.items()) roots.emplace_back(r.get());
        for (auto& r : roots) {
            if (SceneObject* o = r.get()) m_engine.destroy_object(*o);
        }
    }
    // Cleared only after the passes, so roots that hooks add meanwhile still count as being in a
    // loaded scene.
    scene.m_loaded = false;
}

void SceneManager::load(Scene& scene) {
    scene.m_loaded = true;
    // Hooks may add or destroy roots as they wake: walk a snapshot.
    std::vector<Ref<SceneObject>> roots;
    for (const auto& r : scene.m_roots.items()) roots.emplace_back(r.get());
    for (const auto& r : roots) {
        // A root destroyed by an earlier root's hook reads null here and is skipped.
        if (SceneObject* o = r.get()) o->update_activation(o->parent_active());
    }
}

void SceneManager::apply_pending_change() {
    if (!m_pending) return;
    std::unique_ptr<Scene> old = std::move(m_active);
    // The new scene is in place before the old one unloads, so active_scene() stays valid in the
    // old objects' hooks. m_pending is empty by now, so a change requested from a hook is kept for
    // the next call.
    m_active = std::move(m_pending);
    unload(*old);
    old.reset();
    load(*m_active);
    // Listeners may add or remove listeners: walk a copy of the ids.
    std::vector<SceneListenerId> ids;
    for (const auto& l : m_listeners) ids.push_back(l.id);
    for (SceneListenerId id : ids) {
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [id](const Listener& l) { return l.id == id; });
        if (it != m_listeners.end()) {
            // Calls a copy, as a listener that removes itself would otherwise destroy the function
            // while it runs.
            auto fn = it->fn;
            fn(*m_active);
        }
    }
}

void SceneManager::unload_all() {
    // Dropped first, so a scene still waiting never wakes during shutdown.
    m_pending.reset();
    unload(*m_active);
    unload(*m_persistent);
}

}  // namespace engine
