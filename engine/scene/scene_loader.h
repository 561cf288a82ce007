#pragma once
// Scenes from data files. A scene is "<scene folder>/<name>.json", {"objects": [root objects]} in the
// object file form (engine/scene/object_file.h). The build list "<scene folder>/build.json",
// {"scenes": ["boot", "AndroidStart", ...]}, gives the scenes their build indices; index 0 is the boot
// scene. The scene folder is data/scenes of the source tree unless set_scene_folder says otherwise.
//
// load_scene builds the scene at once and it replaces the active scene at the end of the frame.
// load_scene_async returns a SceneLoad: the file is read and built at the start of the next frame
// (progress 0.9), and the scene replaces the active one at the end of the first frame in which
// activation is allowed (the default) and no other change is pending; then it is done (progress 1).
// Objects marked dont_destroy_on_load stay; everything else goes with the old scene. Scene-loaded
// listeners (SceneManager::add_loaded_listener) run after each change.
//
// A name that is not in the folder, a file that is not JSON or has no "objects" list loads nothing
// and changes nothing (logged); smaller faults inside the objects load what can be built.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async_operation.h"

namespace engine {

class Scene;

class SceneLoad final : public AsyncOperation {
  public:
    // Both out of line: they need the whole Scene, which this header only names.
    explicit SceneLoad(std::string name);
    ~SceneLoad() override;

    [[nodiscard]] bool is_done() const override { return m_stage == Stage::Done; }
    // 0 queued, 0.9 built and waiting for activation, 1 done.
    [[nodiscard]] float progress() const override;
    [[nodiscard]] bool allow_activation() const { return m_allow_activation; }
    void set_allow_activation(bool allow) { m_allow_activation = allow; }
    [[nodiscard]] const std::string& scene_name() const { return m_name; }
    // Why the scene did not become active (unreadable file, replaced by another change, a new run);
    // empty when it did. Set once done.
    [[nodiscard]] const std::string& error() const { return m_error; }

  private:
    friend struct SceneLoading;
    enum class Stage { Queued, Built, Activating, Done };
    std::string m_name;
    Stage m_stage = Stage::Queued;
    bool m_allow_activation = true;
    std::string m_error;
    std::unique_ptr<Scene> m_scene;      // built, not yet handed over
    const Scene* m_requested = nullptr;  // handed over, waiting for the change
};

[[nodiscard]] const std::filesystem::path& scene_folder();
// Tests point this at their own files; the build list is read again afterwards.
void set_scene_folder(std::filesystem::path folder);

// The build list, read on first use (empty, with an error logged, when it cannot be read).
[[nodiscard]] const std::vector<std::string>& build_scenes();
// The scene's index in the build list, -1 when it is not listed.
[[nodiscard]] int scene_build_index(std::string_view name);

// False (logged) when the scene cannot be loaded; the active scene then stays.
bool load_scene(std::string_view name);
bool load_scene(int build_index);
// Never null: a scene that cannot be loaded gives a load that is done with error() set.
std::shared_ptr<SceneLoad> load_scene_async(std::string_view name);
std::shared_ptr<SceneLoad> load_scene_async(int build_index);
// Makes this run's background loads (RunOrder::scene_loads), whose frames pump them; the run's start
// and its first load do this. A load still in flight when the run ends is done with an error.
void join_scene_loads();

// The scene built from its file, not loaded yet (nothing runs): null, logged, when it cannot be read.
[[nodiscard]] std::unique_ptr<Scene> read_scene_file(std::string_view name);

}  // namespace engine
