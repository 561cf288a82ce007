#pragma once
// Prefab: an object template read from an object file (engine/scene/object_file.h) ending in
// ".prefab.json", or a model (".glb", ".gltf": engine/model/model_import.h), loaded as a resource
// (Resources::load<Prefab>("ui/item_icon")) or from an asset bundle, and copied into scenes with
// instantiate. The template itself never runs.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/files/asset_loader.h"
#include "engine/scene/object_file.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Prefab {
  public:
    Prefab(std::string name, std::unique_ptr<SceneObject> root)
        : m_name(std::move(name)), m_root(std::move(root)) {}

    // The file name without its ending.
    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const SceneObject& root() const { return *m_root; }

    // Null, with the reason logged, for bytes that are not a JSON object; a file with smaller faults
    // (unknown types or fields, refs that lead nowhere) gives what could be built.
    [[nodiscard]] static std::shared_ptr<Prefab> from_bytes(
        std::span<const std::uint8_t> bytes, std::string name, std::string_view file,
        const TemplateLookup& templates = built_in_template);

    static const AssetLoader<Prefab>& asset_loader();

  private:
    std::string m_name;
    std::unique_ptr<SceneObject> m_root;
};

// A copy of the template's root, named "<root name>(Clone)", into `parent` or the active scene.
SceneObject& instantiate(const Prefab& prefab, SceneObject* parent = nullptr);

}  // namespace engine
