/*
 * Gives the loader for text assets, which takes a file's bytes as they come, so an empty file also
 * makes an asset.
 */
#include "engine/files/text_asset.h"

namespace engine {

const AssetLoader<TextAsset>& TextAsset::asset_loader() {
    static const AssetLoader<TextAsset> loader{
        "text asset",
        {".txt", ".xml", ".bytes", ".json", ".csv"},
        [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return std::make_shared<TextAsset>(std::string(source.name), std::move(bytes));
        }};
    return loader;
}

}  // namespace engine
