#pragma once
// Assets named in data ("meshes/cup", "textures/wood"): an object built from a template of an asset
// bundle, and an asset read from a bundle (a material's textures, a controller's clips), take them
// from that bundle when it has them, else from the built-in resources, so a bundle's templates can
// carry their own meshes, pictures, sounds and clips. Everything else reads the built-in resources.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/files/asset_bundle.h"
#include "engine/files/resources.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Marks every object of a template read from `source` with its bundle, when it came from one
// (template loaders call it).
void mark_template_source(SceneObject& root, const AssetSource& source);

// From the bundle in `bundle_folder` (none: null) when it has the asset, else the resources.
template <LoadableAsset T>
[[nodiscard]] std::shared_ptr<T> load_beside(const std::filesystem::path* bundle_folder,
                                             std::string_view path) {
    if (path.empty()) return nullptr;
    if (bundle_folder) {
        if (const auto bundle = AssetBundle::open(*bundle_folder); bundle && bundle->contains(path)) {
            if (auto asset = bundle->load<T>(path)) return asset;
        }
    }
    return Resources::load<T>(path);
}

// An asset named in an object's data.
template <LoadableAsset T>
[[nodiscard]] std::shared_ptr<T> load_referenced(const SceneObject& object, std::string_view path) {
    if (const auto& folder = object.asset_bundle()) {
        const std::filesystem::path bundle(*folder);
        return load_beside<T>(&bundle, path);
    }
    return load_beside<T>(nullptr, path);
}

}  // namespace engine
