// Model files on arbitrary bytes (a .glb, or a .gltf when the input starts with "{"): whatever loads is
// a template whose meshes are consistent (indices name vertices, weights sum to 1 or 0 on bones with
// bind poses, one delta per vertex, as many bones as bind poses at most), and a copy of it plays its
// clips for a few frames and bakes its skinned meshes without crashing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/log.h"
#include "engine/model/model_import.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"

// Debian's assimp 5.2.5 leaks a few bytes inside its glTF reader on some rejected files; leaks of our
// own code still fail.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libassimp.so\n";
}

namespace {

void check_mesh(const engine::Mesh& mesh) {
    const std::size_t n = mesh.vertices().size();
    for (std::uint32_t i : mesh.triangles()) {
        if (i >= n) std::abort();
    }
    if (!mesh.bone_weights().empty() && mesh.bone_weights().size() != n) std::abort();
    for (const auto& w : mesh.bone_weights()) {
        float sum = 0;
        for (int k = 0; k < engine::BoneWeight::max_bones; ++k) {
            if (w.weight[k] > 0 && w.bone[k] >= mesh.bind_poses().size()) std::abort();
            sum += w.weight[k];
        }
        if (sum != 0 && std::abs(sum - 1) > 1e-4f) std::abort();
    }
    for (const auto& s : mesh.blend_shapes()) {
        if (s.position_deltas.size() != n || s.normal_deltas.size() != n) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    const bool text = size > 0 && data[0] == '{';
    // No folder: a model that names files beside it is refused, so the fuzzer reads nothing from disk.
    const std::filesystem::path file = text ? "fuzz.gltf" : "fuzz.glb";
    auto model = engine::import_model({data, size}, "fuzz", file);
    if (!model) return 0;
    for (const auto* r : model->root().get_components_in_children<engine::SkinnedMeshRenderer>(true)) {
        if (!r->shared_mesh()) std::abort();
        check_mesh(*r->shared_mesh());
        if (r->bones.size() > r->shared_mesh()->bind_poses().size() &&
            !r->shared_mesh()->bind_poses().empty())
            std::abort();
    }
    engine::SceneObject& copy = engine::instantiate(*model);
    for (int frame = 0; frame < 3; ++frame) engine::Engine::current().tick(0.1f);
    for (auto* r : copy.get_components_in_children<engine::SkinnedMeshRenderer>(true)) {
        engine::Mesh baked;
        r->bake_mesh(baked);  // every weight, bind pose and blend shape of the file in one pass
    }
    engine::destroy_now(&copy);
    return 0;
}
