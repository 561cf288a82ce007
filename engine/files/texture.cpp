/*
 * Gives the loader that decodes PNG bytes through the picture cache and moves the image into a
 * named Texture.
 */
#include "engine/files/texture.h"

#include "engine/image/picture_cache.h"

namespace engine {

const AssetLoader<Texture>& Texture::asset_loader() {
    static const AssetLoader<Texture> loader{
        "texture",
        {".png"},
        [](std::vector<std::uint8_t> bytes, const AssetSource& source) -> std::shared_ptr<Texture> {
            auto image = decode_png_cached(bytes);
            // Null tells the caller that the load failed.
            if (!image) return nullptr;
            return std::make_shared<Texture>(std::string(source.name), std::move(*image));
        }};
    return loader;
}

}  // namespace engine
