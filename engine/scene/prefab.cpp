#include "engine/scene/prefab.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_file.h"
#include "engine/scene/referenced_assets.h"

namespace engine {

std::shared_ptr<Prefab> Prefab::from_bytes(std::span<const std::uint8_t> bytes, std::string name,
                                           std::string_view file) {
    const nlohmann::json data = parse_object_file(bytes, file);
    if (data.is_discarded()) return nullptr;
    if (!data.is_object()) {
        log_errorf("{}: an object template must be one JSON object", file);
        return nullptr;
    }
    ObjectFileRead read = read_object(data, file);
    if (read.roots.empty()) return nullptr;
    return std::make_shared<Prefab>(std::move(name), std::move(read.roots.front()));
}

const AssetLoader<Prefab>& Prefab::asset_loader() {
    static const AssetLoader<Prefab> loader{
        "object template", {".prefab.json"}, [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            auto prefab = from_bytes(bytes, std::string(source.name), source.path.string());
            if (prefab) mark_template_source(*prefab->m_root, source);
            return prefab;
        }};
    return loader;
}

SceneObject& instantiate(const Prefab& prefab, SceneObject* parent) { return instantiate(prefab.root(), parent); }

}  // namespace engine
