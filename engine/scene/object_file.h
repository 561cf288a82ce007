#pragma once
// Object files: the JSON form of object trees that object templates (prefabs) and scenes are made of.
//
//   {"name": "panel", "active": true, "layer": 5, "tag": "Untagged",
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],      // local; rotation in degrees
//    "components": [{"type": "UIButton", "enabled": true, "m_target": "@panel/ok#UIButton", ...}],
//    "children": [...]}
//
// An object may be a copy of an object template: {"name": "room", "template": "room/roomyj", ...} makes
// the template's whole tree (the root named after the entry when it has a name), then applies the
// entry to it: its members replace the copy's, its components are added to the copy's root, and each
// child entry naming a child the template made adds to that child in the same way (any other child
// entry is a new child). So a file can give a model made elsewhere its components, and refs reach
// into the copied tree ("@room/bed/pillow"). A template that includes itself is refused.
//
// Every member is optional. Component members other than "type" and "enabled" (Behaviours only) are
// the type's described fields (engine/scene/field_json.h). A ref to an object or component of the
// same file is "@" and a path whose first name is a root object of the file: "@panel" (the root),
// "@panel/ok" (its child), "@panel/ok#UIButton" (the first component of that exact type name); a
// bare "@" (or "@#Type") is the file's first root. A component ref without "#Type" takes the first
// component of the object the ref accepts.
//
// Objects are created in depth-first pre-order, each with its components in file order; refs are set
// once the whole file is built. Problems are logged one line each as "<file>: <object path>: <what>";
// everything that can be built is built.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

class Prefab;

// Finds the templates a file names; null for a name it has none of.
using TemplateLookup = std::function<std::shared_ptr<Prefab>(std::string_view name)>;
// The built-in resources' templates, what scenes and built-in templates use.
[[nodiscard]] std::shared_ptr<Prefab> built_in_template(std::string_view name);

struct ObjectFileRead {
    std::vector<std::unique_ptr<SceneObject>> roots;  // detached: nothing runs until adopted
    int problems = 0;                                 // 0: the file loaded whole
};

// The JSON of an object or scene file; a discarded value (nlohmann::json::value_t::discarded), with
// one line logged, for bytes that are not JSON or nest deeper than 128 levels.
[[nodiscard]] nlohmann::json parse_object_file(std::span<const std::uint8_t> bytes, std::string_view file);

// A list of root objects (a scene's "objects").
[[nodiscard]] ObjectFileRead read_objects(const nlohmann::json& roots, std::string_view file,
                                          const TemplateLookup& templates = built_in_template);
// One root object (an object template).
[[nodiscard]] ObjectFileRead read_object(const nlohmann::json& root, std::string_view file,
                                         const TemplateLookup& templates = built_in_template);

// The object and its subtree in the same form. Refs into the object's own tree and to other objects
// of its scene are written as "@" paths from the scene root; nothing else is resolved on reading.
[[nodiscard]] nlohmann::json write_object(const SceneObject& object);

}  // namespace engine
