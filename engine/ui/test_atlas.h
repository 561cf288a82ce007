#pragma once
// For tests: a resource folder of the case's own holding one packed atlas, installed as the only
// root of built-in resources until the case ends (EngineTest puts the folders back).

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/folders.h"
#include "engine/image/image.h"

namespace engine::testing {

inline void install_test_atlas(const std::filesystem::path& root, const std::string& atlas,
                               const Image& picture, const std::string& atlas_json) {
    std::filesystem::create_directories(root / "atlases");
    const auto png = encode_png(picture);
    std::ofstream(root / "atlases" / (atlas + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::ofstream(root / "atlases" / (atlas + ".atlas.json")) << atlas_json;
    Folders f = folders();
    f.resources = root;
    f.content.clear();
    set_folders(f);
}

}  // namespace engine::testing
