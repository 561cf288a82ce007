#include "engine/scene/registry.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

// The scene, then each sibling index from the root down, plus one; then 0 and the component's index
// on its object: an object's components come before its children.
void hierarchy_path(const Component& component, std::vector<std::uint32_t>& out) {
    out.clear();
    const SceneObject& object = component.object();
    for (const SceneObject* o = &object; o; o = o->parent())
        out.push_back(std::uint32_t(o->sibling_index()) + 1);
    const Scene* scene = object.scene();
    SceneManager& scenes = Engine::current().scenes();
    out.push_back(scene == &scenes.active_scene() ? 0 : scene == &scenes.persistent_scene() ? 1 : 2);
    std::reverse(out.begin(), out.end());
    out.push_back(0);
    const auto parts = object.components();
    const auto at =
        std::find_if(parts.begin(), parts.end(), [&](const auto& c) { return c.get() == &component; });
    out.push_back(std::uint32_t(at - parts.begin()));
}

std::uint64_t hierarchy_changes() {
    return ObjectList::changes();
}

}  // namespace engine::detail
