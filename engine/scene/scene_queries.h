#pragma once
// Lookups over every loaded scene (the active scene first, then the persistent one), in hierarchy
// order, that only see active objects: by tag, and all components of a type.

#include <string_view>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The first active object with the tag, or null; and all of them.
[[nodiscard]] SceneObject* find_with_tag(std::string_view tag);
[[nodiscard]] std::vector<SceneObject*> find_objects_with_tag(std::string_view tag);

// Every component of type T on an active object, enabled or not (the flag is the component's own
// business; callers that care ask is_active_and_enabled).
template <class T>
[[nodiscard]] std::vector<T*> find_components() {
    std::vector<T*> out;
    for (Scene* scene : Engine::current().scenes().loaded_scenes()) {
        for (const auto& root : scene->roots()) {
            for (T* c : root->get_components_in_children<T>()) out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine
