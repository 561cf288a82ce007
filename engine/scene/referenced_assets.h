#pragma once
// Assets named in an object's data ("meshes/cup", "textures/wood"): an object built from a template
// of an asset bundle takes them from that bundle when it has them, else from the built-in resources,
// so a bundle's templates can carry their own meshes, pictures and sounds. Objects of built-in
// templates and scenes read the built-in resources only.

#include <memory>
#include <string_view>

#include "engine/files/asset_bundle.h"
#include "engine/files/resources.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Marks every object of a template read from `source` with its bundle, when it came from one
// (template loaders call it).
void mark_template_source(SceneObject& root, const AssetSource& source);

template <LoadableAsset T>
[[nodiscard]] std::shared_ptr<T> load_referenced(const SceneObject& object, std::string_view path) {
    if (path.empty()) return nullptr;
    if (const auto& folder = object.asset_bundle()) {
        if (const auto bundle = AssetBundle::open(*folder); bundle && bundle->contains(path)) {
            if (auto asset = bundle->load<T>(path)) return asset;
        }
    }
    return Resources::load<T>(path);
}

}  // namespace engine
