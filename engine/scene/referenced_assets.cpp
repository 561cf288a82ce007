/*
 * Stamps every object of a template's tree with one shared bundle folder string, which
 * load_referenced later reads; without a bundle nothing is marked.
 */
#include "engine/scene/referenced_assets.h"

namespace engine {

namespace {
void mark(SceneObject& object, const std::shared_ptr<const std::string>& folder) {
    object.set_asset_bundle(folder);
    for (const auto& child : object.children()) mark(*child, folder);
}
}  // namespace

void mark_template_source(SceneObject& root, const AssetSource& source) {
    if (source.bundle_folder) mark(root, std::make_shared<const std::string>(source.bundle_folder->string()));
}

}  // namespace engine
