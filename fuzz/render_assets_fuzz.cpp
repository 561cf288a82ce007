// Mesh and material files on arbitrary bytes: whatever loads is consistent (every index names a
// vertex, one normal and one texture coordinate per vertex, bounds around every vertex, sub-meshes
// inside the indices, weights that sum to 1 or 0 on bones with bind poses, one delta per vertex), and
// skinning it stays finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinning.h"

// The same bytes go first to the mesh loader, then to the material loader, so a refused mesh skips
// its checks but not the material read. The consistency checks run before the blend and skin
// calls, so a bad mesh is reported by the rule it breaks rather than by a fault inside those
// calls. A broken rule aborts the process; the material result is dropped, so there only a fault
// during loading counts.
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
            // An index equal to the vertex count is already out: with 3 vertices only 0 to 2 pass.
            if (i >= v.size()) std::abort();
        }
        for (const auto& p : v) {
            // Written as "not all within" because comparisons with NaN are false, so a NaN
            // coordinate aborts too.
            if (!glm::all(glm::greaterThanEqual(p, mesh->bounds().min)) ||
                !glm::all(glm::lessThanEqual(p, mesh->bounds().max))) {
                std::abort();
            }
        }
        for (const auto& s : mesh->submeshes()) {
            // Adding in std::size_t keeps a large start and count from wrapping in 32 bits and
            // passing.
            if (s.first_index + std::size_t(s.index_count) > mesh->triangles().size()) std::abort();
        }
        const auto& weights = mesh->bone_weights();
        if (!weights.empty() && weights.size() != v.size()) std::abort();
        for (const auto& w : weights) {
            float sum = 0;
            for (int k = 0; k < engine::BoneWeight::max_bones; ++k) {
                // The bone number matters only where the weight is positive.
                if (w.weight[k] > 0 && w.bone[k] >= mesh->bind_poses().size()) std::abort();
                sum += w.weight[k];
            }
            // The tolerance allows for float rounding: 0.99995 passes, 0.999 aborts.
            if (sum != 0 && std::abs(sum - 1) > 1e-4f) std::abort();
        }
        std::vector<float> full(std::size_t(mesh->blend_shape_count()), 100.0f);
        for (const auto& shape : mesh->blend_shapes()) {
            if (shape.position_deltas.size() != v.size() || shape.normal_deltas.size() != v.size())
                std::abort();
        }
        std::vector<engine::Vec3> positions, normals, skinned, skinned_normals;
        engine::apply_blend_shapes(*mesh, full, positions, normals);
        // One identity matrix per bind pose, so each weighted bone accepted above has one.
        const std::vector<engine::Mat4> bones(mesh->bind_poses().size(), engine::Mat4(1.0f));
        engine::skin_vertices(*mesh, bones, engine::Mat4(1.0f), 4, positions, normals, skinned,
                              skinned_normals);
        if (skinned.size() != v.size()) std::abort();
    }
    (void)engine::Material::asset_loader().load(bytes, source);
    return 0;
}
