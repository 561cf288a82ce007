// Mesh and material files on arbitrary bytes: whatever loads is consistent (every index names a
// vertex, one normal and one texture coordinate per vertex, bounds around every vertex).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::filesystem::path path = "fuzz.mesh.json";
    const engine::AssetSource source{"fuzz", path};
    if (auto mesh = engine::Mesh::asset_loader().load(bytes, source)) {
        const auto& v = mesh->vertices();
        if (mesh->normals().size() != v.size() || mesh->uv().size() != v.size()) std::abort();
        if (mesh->triangles().size() % 3 != 0) std::abort();
        for (std::uint32_t i : mesh->triangles()) {
            if (i >= v.size()) std::abort();
        }
        for (const auto& p : v) {
            if (!glm::all(glm::greaterThanEqual(p, mesh->bounds().min)) || !glm::all(glm::lessThanEqual(p, mesh->bounds().max))) {
                std::abort();
            }
        }
    }
    (void)engine::Material::asset_loader().load(bytes, source);
    return 0;
}
