// Animation costs against plain loops over the same data, alternating in one run:
// - two clips sampled and blended (a cross-fade half way) onto a 60-bone skeleton, against copying
//   60 precomputed poses into the same Transforms (goal: ratio at most 3);
// - CPU skinning of a 6,000-vertex mesh with 8 blend shapes active (each moving a face-sized tenth of
//   the vertices) on up to 4 bones a vertex in the mix of her model, against applying one matrix to
//   every vertex and normal (goal: ratio at most 2).

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/compare.h"
#include "engine/anim/animation.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/render/skinning.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

constexpr int kBones = 60;

// A clip turning every bone of a chain "b0/b1/..." about its own axis, keyed every 0.1 s over 2 s.
std::shared_ptr<engine::AnimationClip> sway(const char* name, float amplitude,
                                            const std::vector<std::string>& paths) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    for (int b = 0; b < kBones; ++b) {
        std::vector<engine::QuaternionKey> keys;
        for (int k = 0; k <= 20; ++k) {
            const float t = float(k) * 0.1f;
            const engine::Vec3 axis =
                engine::normalize(engine::Vec3(std::sin(float(b)), 1.0f, std::cos(float(b))));
            keys.push_back(
                {t, glm::angleAxis(glm::radians(amplitude * std::sin(t * 3.0f + float(b))), axis)});
        }
        clip->add_rotation(
            {paths[std::size_t(b)], engine::QuaternionCurve(std::move(keys), engine::Interpolation::linear)});
        clip->add_curve(
            {paths[std::size_t(b)], "", "position.y",
             engine::interpolated_curve({{0, 0.1f}, {1, 0.12f}, {2, 0.1f}}, engine::Interpolation::linear)});
    }
    clip->set_wrap_mode(engine::WrapMode::Loop);
    return clip;
}

void BM_TwoClipsBlendedOnSixtyBones(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::SceneObject& root = engine::create_object("figure");
    std::vector<engine::Transform*> bones;
    std::vector<std::string> paths;
    engine::SceneObject* parent = &root;
    std::string path;
    for (int b = 0; b < kBones; ++b) {
        // Five chains of twelve, like a spine and limbs.
        if (b % 12 == 0) {
            parent = &root;
            path.clear();
        }
        engine::SceneObject& bone = parent->create_child("b" + std::to_string(b));
        path += (path.empty() ? "" : "/") + bone.name();
        paths.push_back(path);
        bones.push_back(&bone.transform());
        parent = &bone;
    }
    auto& player = root.add_component<engine::Animation>();
    player.add_clip(sway("a", 20, paths));
    player.add_clip(sway("b", 35, paths));
    player.play("a");
    player.cross_fade("b", 1e6f);  // stays half way for as long as it is measured
    std::vector<engine::FiredEvent> events;
    player.advance(0.5e6f, events);

    std::vector<engine::Vec3> positions(kBones, engine::Vec3(0, 0.1f, 0)), scales(kBones, engine::Vec3(1));
    std::vector<engine::Quat> rotations(kBones, glm::angleAxis(0.3f, engine::Vec3(0, 1, 0)));
    double ours = 0, plain = 0;
    for (auto _ : state) {
        ours += bench::seconds_of([&] { player.advance(1.0f / 60.0f, events); });
        plain += bench::seconds_of([&] {
            for (int b = 0; b < kBones; ++b) {
                bones[std::size_t(b)]->set_local_position(positions[std::size_t(b)]);
                bones[std::size_t(b)]->set_local_rotation(rotations[std::size_t(b)]);
                bones[std::size_t(b)]->set_local_scale(scales[std::size_t(b)]);
            }
        });
        benchmark::DoNotOptimize(bones.back()->local_rotation());
    }
    bench::report_against(state, "us_sample_blend", ours * 1e6 / double(state.iterations()), "us_copy_poses",
                          plain * 1e6 / double(state.iterations()));
    engine::reset_run();
}
BENCHMARK(BM_TwoClipsBlendedOnSixtyBones)->Unit(benchmark::kMicrosecond);

void BM_CpuSkinningWithEightBlendShapes(benchmark::State& state) {
    constexpr int kVertices = 6000;
    engine::Mesh mesh;
    std::vector<engine::Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < kVertices; ++i)
        vertices.push_back({std::sin(float(i)), float(i) * 0.001f, std::cos(float(i))});
    for (int i = 0; i + 2 < kVertices; i += 3)
        triangles.insert(triangles.end(), {std::uint32_t(i), std::uint32_t(i + 1), std::uint32_t(i + 2)});
    mesh.set(vertices, triangles);
    if (!mesh.set_bind_poses(std::vector<engine::Mat4>(kBones, engine::Mat4(1.0f)))) {
        state.SkipWithError("bind poses refused");
        return;
    }
    std::vector<engine::BoneWeight> weights(kVertices);
    for (int i = 0; i < kVertices; ++i) {
        // Her model's mix: of every 100 vertices 63 on one bone, 22 on two, 5 on three and 10 on four,
        // in runs of neighbours as a mesh's regions are, the shares strongest first and summing to one.
        const int slot = i / 20 * 37 % 100;
        const int n = slot < 63 ? 1 : slot < 85 ? 2 : slot < 90 ? 3 : 4;
        const float spread = 0.1f + 0.3f * float(i % 11) / 10.0f;  // how much the others take
        float left = 1;
        for (int k = 0; k < n; ++k) {
            const float share = k + 1 == n ? left : left * (1 - spread);
            weights[std::size_t(i)].bone[std::size_t(k)] = std::uint16_t((i / 100 + k) % kBones);
            weights[std::size_t(i)].weight[std::size_t(k)] = share;
            left -= share;
        }
    }
    if (!mesh.set_bone_weights(weights)) {  // else every vertex would take the fallback
        state.SkipWithError("bone weights refused");
        return;
    }
    std::vector<float> shape_weights;
    for (int s = 0; s < 8; ++s) {
        std::vector<engine::Vec3> deltas(kVertices, engine::Vec3(0));
        for (int i = s * 75; i < s * 75 + kVertices / 10; ++i)
            deltas[std::size_t(i)] = {0.01f, 0.02f * float(s), 0};
        mesh.add_blend_shape("shape" + std::to_string(s), deltas, deltas);
        shape_weights.push_back(10.0f * float(s + 1));
    }
    std::vector<engine::Mat4> skin(kBones);
    for (int b = 0; b < kBones; ++b)
        skin[std::size_t(b)] =
            engine::trs({0.1f * float(b), 0, 0}, glm::angleAxis(0.05f * float(b), engine::Vec3(0, 1, 0)),
                        engine::Vec3(1));

    std::vector<engine::Vec3> positions, normals, out_positions, out_normals;
    const engine::Mat4 one = skin[7];
    double ours = 0, plain = 0;
    for (auto _ : state) {
        ours += bench::seconds_of([&] {
            engine::apply_blend_shapes(mesh, shape_weights, positions, normals);
            engine::skin_vertices(mesh, skin, engine::Mat4(1.0f), 4, positions, normals, out_positions,
                                  out_normals);
        });
        benchmark::DoNotOptimize(out_positions.data());
        plain += bench::seconds_of([&] {
            const glm::mat3 turn(one);
            for (int i = 0; i < kVertices; ++i) {
                out_positions[std::size_t(i)] =
                    engine::Vec3(one * engine::Vec4(mesh.vertices()[std::size_t(i)], 1.0f));
                out_normals[std::size_t(i)] = engine::normalize(turn * mesh.normals()[std::size_t(i)]);
            }
        });
        benchmark::DoNotOptimize(out_normals.data());
    }
    bench::report_against(state, "us_blend_and_skin", ours * 1e6 / double(state.iterations()),
                          "us_one_matrix", plain * 1e6 / double(state.iterations()));
}
BENCHMARK(BM_CpuSkinningWithEightBlendShapes)->Unit(benchmark::kMicrosecond);

}  // namespace
