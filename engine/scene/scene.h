#pragma once
// Scene: a named set of root objects. The SceneManager keeps the active scene and the persistent
// scene that holds objects marked dont_destroy_on_load. A requested change of the active scene takes
// effect at the end of the frame: the old scene's objects are destroyed (hooks run), the new scene's
// objects wake in hierarchy order, then the scene-loaded listeners run. Scene files, the build list
// and background loading build on this from outside: they make a Scene, fill it while it is not
// loaded (nothing runs) and hand it to request_change().

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object_list.h"

namespace engine {

class Engine;
class SceneObject;

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return m_name; }
    // The index in the build list, -1 when the scene is not in it (set by the scene loader).
    [[nodiscard]] int build_index() const { return m_build_index; }
    void set_build_index(int index) { m_build_index = index; }
    // Loaded scenes run their objects; a scene being prepared does not.
    [[nodiscard]] bool is_loaded() const { return m_loaded; }

    SceneObject& create_object(std::string name);
    // Takes a detached object as the last root.
    SceneObject& adopt(std::unique_ptr<SceneObject> object);
    [[nodiscard]] std::span<const std::unique_ptr<SceneObject>> roots() const { return m_roots.items(); }
    [[nodiscard]] SceneObject* find_root(std::string_view name) const;

  private:
    friend class SceneObject;
    friend class SceneManager;

    std::string m_name;
    int m_build_index = -1;
    bool m_loaded = false;
    ObjectList m_roots;
};

using SceneListenerId = std::uint64_t;

class SceneManager {
  public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    [[nodiscard]] Scene& active_scene() { return *m_active; }
    // Holds the objects that survive scene changes; always loaded.
    [[nodiscard]] Scene& persistent_scene() { return *m_persistent; }
    // The active scene first, then the persistent one.
    [[nodiscard]] std::vector<Scene*> loaded_scenes();

    // Replaces the active scene at the end of this frame (a later request in the same frame wins).
    void request_change(std::unique_ptr<Scene> next);
    [[nodiscard]] bool change_pending() const { return m_pending != nullptr; }
    [[nodiscard]] const Scene* pending_scene() const { return m_pending.get(); }

    // Moves the object's root into the persistent scene.
    void dont_destroy_on_load(SceneObject& object);

    SceneListenerId add_loaded_listener(std::function<void(Scene&)> listener);
    void remove_loaded_listener(SceneListenerId id);

  private:
    friend class Engine;
    void apply_pending_change();
    void load(Scene& scene);
    void unload(Scene& scene);
    void unload_all();

    Engine& m_engine;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_pending;
    struct Listener {
        SceneListenerId id;
        std::function<void(Scene&)> fn;
    };
    std::vector<Listener> m_listeners;
    SceneListenerId m_next_listener = 1;
};

}  // namespace engine
