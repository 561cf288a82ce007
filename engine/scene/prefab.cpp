/*
 * Turns file bytes into a shared Prefab and copies prefabs into scenes. The loader picks the model
 * importer or from_bytes by file ending, gives the latter a lookup for nested templates, and marks
 * the finished tree with its source. A null result passes through unmarked.
 */
#include "engine/scene/prefab.h"

#include <nlohmann/json.hpp>

#include "engine/files/asset_bundle.h"
#include "engine/log.h"
#include "engine/model/model_import.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_file.h"
#include "engine/scene/referenced_assets.h"

namespace engine {

std::shared_ptr<Prefab> Prefab::from_bytes(std::span<const std::uint8_t> bytes, std::string name,
                                           std::string_view file, const TemplateLookup& templates) {
    const nlohmann::json data = parse_object_file(bytes, file);
    // parse_object_file has already logged the reason, so nothing is added here.
    if (data.is_discarded()) return nullptr;
    if (!data.is_object()) {
        log_errorf("{}: an object template must be one JSON object", file);
        return nullptr;
    }
    ObjectFileRead read = read_object(data, file, templates);
    if (read.roots.empty()) return nullptr;
    return std::make_shared<Prefab>(std::move(name), std::move(read.roots.front()));
}

const AssetLoader<Prefab>& Prefab::asset_loader() {
    static const AssetLoader<Prefab> loader{
        "object template",
        {".prefab.json", ".glb", ".gltf"},
        [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            // Holds only the last part of the name: "item_icon.prefab.json" gives ".json". Hence
            // the test below looks for the model endings and treats the rest as object files.
            const std::string ending = source.path.extension().string();
            // Templates it names come from its own bundle first, as the assets its objects name do.
            const TemplateLookup templates = [&source](std::string_view name) -> std::shared_ptr<Prefab> {
                if (source.bundle_folder) {
                    // A bundle that does not open, lacks the name or fails to load it is no error
                    // here; the search goes on to the built-in templates.
                    if (const auto bundle = AssetBundle::open(*source.bundle_folder);
                        bundle && bundle->contains(name))
                        if (auto prefab = bundle->load<Prefab>(name)) return prefab;
                }
                return built_in_template(name);
            };
            auto prefab = ending == ".glb" || ending == ".gltf"
                              ? import_model(bytes, std::string(source.name), source.path)
                              : from_bytes(bytes, std::string(source.name), source.path.string(), templates);
            if (prefab) mark_template_source(*prefab->m_root, source);
            return prefab;
        }};
    return loader;
}

SceneObject& instantiate(const Prefab& prefab, SceneObject* parent) {
    return instantiate(prefab.root(), parent);
}

}  // namespace engine
