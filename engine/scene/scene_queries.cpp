#include "engine/scene/scene_queries.h"

namespace engine {

namespace {

// Calls f on every active object until it returns true; the object it stopped at, or null.
template <class F>
SceneObject* first_active(F&& f) {
    for (Scene* scene : Engine::current().scenes().loaded_scenes()) {
        for (const auto& root : scene->roots()) {
            if (!root->active_in_hierarchy()) continue;
            if (f(*root)) return root.get();
            for (SceneObject* o : root->descendants(true)) {
                if (f(*o)) return o;
            }
        }
    }
    return nullptr;
}

}  // namespace

SceneObject* find_with_tag(std::string_view tag) {
    return first_active([&](const SceneObject& o) { return o.tag() == tag; });
}

std::vector<SceneObject*> find_objects_with_tag(std::string_view tag) {
    std::vector<SceneObject*> out;
    first_active([&](SceneObject& o) {
        if (o.tag() == tag) out.push_back(&o);
        return false;
    });
    return out;
}

}  // namespace engine
