// The heroine's face: one physics step of every layer (expression easing, blinking, the voice's
// spectrum read and the vowel pick, the speech layer, saccades of two eyes and the mixing into 40
// blend shapes), against a plain loop writing the same 40 weights into the mesh. Goal: a step at most
// 50 us; the ratio is reported.

#include <cmath>
#include <numbers>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/compare.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "heroine/face.h"

namespace {

constexpr int kShapes = 40;

// A head of 40 shapes, each moving its own vertex.
std::shared_ptr<engine::Mesh> head_mesh() {
    auto mesh = std::make_shared<engine::Mesh>("head");
    std::vector<engine::Vec3> v;
    std::vector<std::uint32_t> t;
    for (int i = 0; i < kShapes; ++i) {
        v.push_back({float(i) * 0.01f, 0, 0});
        v.push_back({float(i) * 0.01f, 0.01f, 0});
        v.push_back({float(i) * 0.01f + 0.005f, 0.02f, 0});
        for (std::uint32_t k = 0; k < 3; ++k) t.push_back(std::uint32_t(3 * i) + k);
    }
    mesh->set(v, t);
    for (int s = 0; s < kShapes; ++s) {
        std::vector<engine::Vec3> deltas(v.size(), engine::Vec3(0));
        deltas[std::size_t(3 * s)] = {0, 0, 0.01f};
        mesh->add_blend_shape("shape" + std::to_string(s), deltas);
    }
    return mesh;
}

// Speech a second loud, half a second quiet, looping.
std::shared_ptr<engine::AudioClip> voice() {
    constexpr int rate = 22050;
    auto clip = engine::AudioClip::create("voice", rate * 3 / 2, 1, rate);
    for (int f = 0; f < rate; ++f)
        clip->samples()[std::size_t(f)] = 0.4f * float(std::sin(2 * std::numbers::pi * 220.0 * f / rate));
    return clip;
}

s_face_data pose(std::initializer_list<std::pair<int, float>> weights) {
    s_face_data p;
    for (const auto& [index, weight] : weights) p.set_data(index, weight);
    return p;
}

void BM_FaceStep(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::SceneObject& girl = engine::create_object("girl01");
    auto& source = girl.add_component<engine::AudioSource>();
    source.set_clip(voice());
    source.set_loop(true);
    engine::SceneObject& head = engine::create_object("head", &girl);
    head.add_component<engine::SkinnedMeshRenderer>().set_shared_mesh(head_mesh());
    engine::SceneObject& eye_l = engine::create_object("eye_L", &head);
    engine::SceneObject& eye_r = engine::create_object("eye_R", &head);
    auto& f = head.add_component<face>();
    f.m_face = &head;
    f.m_eyes = {&eye_l, &eye_r};
    f.m_tooth = &engine::create_object("tooth", &head);
    engine::Engine::current().tick(0.02f);  // starts it: no script, so its poses are set here
    f.m_speak_indexs = {0, 1, 2, 3, 4};
    f.m_mouth_open = 0;
    f.m_blink_indexs = {5, 6};
    for (const char* key : {"src", "a", "o", "e", "i"})
        f.m_speak_datas[key] = pose({{0, 60}, {1, 80}, {2, 0}, {3, 0}, {4, 0}});
    s_face_data smile;
    for (int s = 10; s < 30; ++s) smile.set_data(s, float(s));
    f.m_newexpression_datas["smile"] = smile;
    f.set_expression("smile");
    source.play();

    auto& plain = engine::create_object("plain").add_component<engine::SkinnedMeshRenderer>();
    plain.set_shared_mesh(head_mesh());

    double ours_s = 0, loop_s = 0;
    float phase = 0;
    for (auto _ : state) {
        ours_s += bench::seconds_of([&] { f.step(0.02f); });
        phase += 0.1f;
        loop_s += bench::seconds_of([&] {
            for (int s = 0; s < kShapes; ++s)
                plain.set_blend_shape_weight(s, 50 + 40 * std::sin(phase + float(s)));
        });
        source.set_time(std::fmod(source.time() + 0.02f, 1.5f));  // the voice moves on as it would
    }
    const double n = double(state.iterations());
    bench::report_against(state, "face_step_us", ours_s / n * 1e6, "plain_weights_us", loop_s / n * 1e6);
    engine::reset_run();
}
BENCHMARK(BM_FaceStep);

}  // namespace
