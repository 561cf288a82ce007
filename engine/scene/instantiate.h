#pragma once
// instantiate: a deep copy of an object (a scene object or an object template) with its subtree.
// The copy is named after the source followed by "(Clone)", keeps the source's local transform and
// active flags, and copies every described field. Refs held by copied components that point inside
// the copied subtree are remapped to the copies; refs pointing outside stay. Fields a type does not
// describe start at their defaults. The copy wakes (awake, on_enable) once it is complete.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Into `parent`, or as a root of the active scene.
SceneObject& instantiate(const SceneObject& source, SceneObject* parent = nullptr);
// Copies the component's object and returns the copy's matching component.
Component& instantiate(const Component& source, SceneObject* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T& instantiate(const T& source, SceneObject* parent = nullptr) {
    return static_cast<T&>(instantiate(static_cast<const Component&>(source), parent));
}

// The same copy, detached: nothing runs until it is adopted.
[[nodiscard]] std::unique_ptr<SceneObject> clone_tree(const SceneObject& source);

}  // namespace engine
