// Applying a whole face shape (every slider of the first heroine's file at a value) to a face mesh,
// as the face editor does on each slider move: the control points placed, the mesh's vertices moved
// and handed to the renderer. Printed beside a plain copy of the same vertices into the mesh, the
// least any reshaping costs. The mesh is an egg of 8,000 vertices shaped like her head (her own head
// has fewer); the goal is at most 1 ms a shape.

#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/compare.h"

#include "editors/edit_face.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int kRings = 80, kSteps = 100;  // 8,000 vertices

std::shared_ptr<engine::Mesh> head_mesh() {
    std::vector<engine::Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    const engine::Vec3 centre(0, 1.46f, -0.03f), radii(0.1f, 0.16f, 0.13f);
    for (int r = 0; r < kRings; ++r) {
        const float theta = 3.14159265f * (float(r) + 0.5f) / kRings;
        for (int s = 0; s < kSteps; ++s) {
            const float phi = 2 * 3.14159265f * float(s) / kSteps;
            vertices.push_back(centre + radii * engine::Vec3(std::sin(theta) * std::sin(phi), std::cos(theta),
                                                             std::sin(theta) * std::cos(phi)));
        }
    }
    for (int r = 0; r + 1 < kRings; ++r)
        for (int s = 0; s < kSteps; ++s) {
            const auto a = std::uint32_t(r * kSteps + s), b = std::uint32_t(r * kSteps + (s + 1) % kSteps);
            for (auto i : {a, a + kSteps, b, b, a + kSteps, b + kSteps}) triangles.push_back(i);
        }
    auto mesh = std::make_shared<engine::Mesh>("head");
    (void)mesh->set(vertices, triangles);
    return mesh;
}

void BM_FaceShapeAgainstAPlainCopy(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::register_scene_components();
    engine::register_render_components();

    engine::SceneObject& head = engine::create_object("head");
    auto& renderer = head.add_component<engine::SkinnedMeshRenderer>();
    const auto shared = head_mesh();
    renderer.set_shared_mesh(shared);
    engine::SceneObject& editor = head.create_child("face_editor");
    auto& face = editor.add_component<edit_face>();
    face.m_edit_root = editor.create_child("points").ref();
    face.m_face_mesh = engine::Ref<engine::SkinnedMeshRenderer>(&renderer);
    face.m_xml = edit_face::kFirstHeroineFile;
    face.load_xml();
    if (face.face_count() == 0) {
        state.SkipWithError("no face-shape file");
        return;
    }
    const std::vector<engine::Vec3> rest = shared->vertices();

    double shaped = 0, copied = 0;
    int shapes = 0;
    for (auto _ : state) {
        const float v = shapes % 2 ? 0.5f : -0.75f;
        for (int k = 0; k < face.face_count(); ++k) face.set_value(k, k % 3 ? v : -v, false);
        shaped += bench::seconds_of([&] { face.update_face(); });
        copied += bench::seconds_of([&] { (void)renderer.mesh().set_vertices(rest); });
        ++shapes;
    }
    bench::report_against(state, "shape_ms", shaped * 1e3 / shapes, "copy_ms", copied * 1e3 / shapes);
    // How much of the mesh a shape moves, so a change that moved nothing cannot look fast.
    face.update_face();
    int moved = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) moved += renderer.mesh().vertices()[i] != rest[i];
    state.counters["moved_vertices"] = moved;
    engine::reset_run();
}
BENCHMARK(BM_FaceShapeAgainstAPlainCopy)->Unit(benchmark::kMillisecond);

}  // namespace
