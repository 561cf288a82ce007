/*
 * Replaces what hangs under m_root with a fresh copy of a named prefab. awake and on_destroy claim
 * and give up the scene's single instance, while changeBox checks the root, loads the prefab, and
 * only then clears and refills the root.
 */
#include "extras/SkyboxManager.h"

#include "core/sys.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void SkyboxManager::describe(engine::Fields& f) {
    f.add("m_root", &SkyboxManager::m_root);
}

void SkyboxManager::describe_methods(engine::Methods& m) {
    m.add("changeBox", &SkyboxManager::changeBox);
}

void SkyboxManager::awake() {
    (void)claim_instance();
}

void SkyboxManager::on_destroy() {
    (void)release_instance();
}

void SkyboxManager::changeBox(const std::string& name) {
    engine::SceneObject* root = m_root.get();
    if (!root) {
        engine::log_errorf("SkyboxManager: \"{}\" has no backdrop root", this->name());
        return;
    }
    // The name comes from the item table; the resource lookup keeps it inside the built-in folder.
    const auto backdrop = engine::Resources::load<engine::Prefab>("app/skybox/" + name);
    // Returning before anything is removed is what keeps the present backdrop when the name has no
    // prefab.
    if (!backdrop) return;
    // Clearing must come before instantiate, or the new copy would be removed with the old
    // children.
    sys::remove_child(root);
    engine::SceneObject& copy = engine::instantiate(*backdrop, root);
    // Position and scale are reset to sit squarely on the root, but rotation is left alone, so a
    // template can carry its own turn.
    copy.transform().set_local_position(engine::Vec3(0.0f));
    copy.transform().set_local_scale(engine::Vec3(1.0f));
    copy.set_active(true);
}
