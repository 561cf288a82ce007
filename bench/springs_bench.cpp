// Spring-bone cost. BM_ChainStep: one step of 200 chain joints (10 strands of hair of 20 joints at
// the back of a head) among 20 sphere colliders laid out over a body. BM_SwayBoneStep: one frame of 100
// sway-bone particles (10 tails of 10) with 4 colliders. Each is measured against a plain Verlet loop over
// the same joints in the same run: integrate, keep the length to the parent, push out of the same spheres,
// and turn the parent toward the result through the same Transforms. Goal for both: "ratio" (ours over the
// loop's) at most 1.5, with results unchanged (springs/springs_golden_test.cpp).

#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/compare.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SmoothColliderClass.h"
#include "springs/SmoothColliderObj.h"
#include "springs/SmoothJoint.h"
#include "springs/SwayBone.h"
#include "springs/SwayBoneCollider.h"

namespace {

using engine::Vec3;

struct Sphere {
    Vec3 centre;
    float radius;
};

// A body of 20 spheres, 1.6 high: head, neck, shoulders, chest, arms, hips and legs.
std::vector<Sphere> body_spheres() {
    std::vector<Sphere> out = {
        {{0, 1.5f, 0}, 0.1f}, {{0, 1.38f, 0}, 0.05f}, {{0, 1.2f, 0.03f}, 0.12f}, {{0, 0.95f, 0}, 0.14f}};
    for (float side : {-1.0f, 1.0f}) {
        for (Sphere s : {Sphere{{0.18f, 1.35f, 0}, 0.06f}, Sphere{{0.25f, 1.2f, 0}, 0.05f},
                         Sphere{{0.3f, 1.0f, 0}, 0.045f}, Sphere{{0.32f, 0.85f, 0}, 0.04f},
                         Sphere{{0.1f, 0.75f, 0}, 0.08f}, Sphere{{0.1f, 0.5f, 0}, 0.06f},
                         Sphere{{0.1f, 0.3f, 0}, 0.05f}, Sphere{{0.1f, 0.05f, 0.03f}, 0.05f}}) {
            s.centre.x *= side;
            out.push_back(s);
        }
    }
    return out;
}

// Strands of `length` joints hanging 0.02 apart from a row behind the head, swaying as their holder
// moves.
std::vector<std::vector<engine::Transform*>> strands(engine::SceneObject& holder, int count, int length) {
    std::vector<std::vector<engine::Transform*>> out;
    for (int s = 0; s < count; ++s) {
        std::vector<engine::Transform*> joints;
        engine::SceneObject* up = &holder;
        for (int i = 0; i < length; ++i) {
            engine::SceneObject& j = up->create_child("j" + std::to_string(i));
            j.transform().set_local_position(i == 0 ? Vec3(0.025f * float(s) - 0.11f, 1.58f, -0.1f)
                                                    : Vec3(0, -0.02f, -0.002f));
            joints.push_back(&j.transform());
            up = &j;
        }
        out.push_back(std::move(joints));
    }
    return out;
}

// The baseline: what any spring chain does per joint, written the plainest way.
struct PlainVerlet {
    std::vector<std::vector<engine::Transform*>> chains;
    std::vector<std::vector<Vec3>> now, before;
    std::vector<Sphere> spheres;
    float radius = 0.005f;

    void start() {
        for (const auto& c : chains) {
            std::vector<Vec3> p;
            for (const auto* t : c) p.push_back(t->position());
            now.push_back(p);
            before.push_back(p);
        }
    }
    void step() {
        for (std::size_t c = 0; c < chains.size(); ++c) {
            const auto& joints = chains[c];
            now[c][0] = joints[0]->position();
            for (std::size_t i = 1; i < joints.size(); ++i) {
                Vec3& p = now[c][i];
                const Vec3 v = p - before[c][i];
                before[c][i] = p;
                p += v * 0.9f + Vec3(0, -0.0005f, 0);
                const Vec3 parent = joints[i - 1]->position();
                const float rest = engine::magnitude(joints[i]->local_position());
                p = parent + engine::normalize(p - parent) * rest;
                for (const Sphere& s : spheres) {
                    const Vec3 d = p - s.centre;
                    const float len = engine::magnitude(d);
                    if (len < s.radius + radius && len > 0) p = s.centre + d * ((s.radius + radius) / len);
                }
                const Vec3 from = joints[i - 1]->transform_direction(joints[i]->local_position());
                joints[i - 1]->set_rotation(engine::from_to_rotation(from, p - parent) *
                                            joints[i - 1]->rotation());
            }
        }
    }
};

void BM_ChainStep(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::SceneObject& body = engine::create_object("body");
    std::vector<engine::Ref<SmoothColliderClass>> records;
    const std::vector<Sphere> spheres = body_spheres();
    for (const Sphere& s : spheres) {
        engine::SceneObject& g = body.create_child("ball");
        g.transform().set_position(s.centre);
        auto& group = g.add_component<SmoothColliderObj>();
        group.Radius[0] = s.radius;
        group.ReSetDeta();
        records.push_back(group.SCCObjList[0]);
    }
    engine::SceneObject& ours = engine::create_object("ours");
    std::vector<SmoothJoint*> chains;
    for (const auto& strand : strands(ours, 10, 20)) {
        engine::SceneObject& holder = ours.create_child("chain");
        holder.set_active(false);
        auto& chain = holder.add_component<SmoothJoint>();
        for (auto* t : strand) chain.JointObj.emplace_back(&t->object());
        chain.CollisionRadius.assign(strand.size(), 0.005f);
        chain.CollList = records;
        chain.Centroid = &body;  // as the character model sets it
        holder.set_active(true);
        chains.push_back(&chain);
    }
    engine::SceneObject& plain = engine::create_object("plain");
    PlainVerlet loop{strands(plain, 10, 20), {}, {}, spheres};
    engine::Engine::current().tick(0.02f);  // set up and wait the chains' first frames
    engine::Engine::current().tick(0.02f);
    engine::Engine::current().tick(0.02f);
    loop.start();

    double ours_s = 0, loop_s = 0;
    float phase = 0;
    for (auto _ : state) {
        // Both holders swing, so the chains have something to do.
        phase += 0.05f;
        const Vec3 swing(0.02f * std::sin(phase), 0, 0);
        ours.transform().set_position(swing);
        plain.transform().set_position(swing);
        // The frame's own pass (untimed: the loop has none) is where a chain learns where the frame
        // left its root; a step without it replays the root at the last frame's place and never sees
        // the holder move.
        for (SmoothJoint* c : chains) c->update();
        ours_s += bench::seconds_of([&] {
            for (SmoothJoint* c : chains) c->fixed_update();
        });
        loop_s += bench::seconds_of([&] { loop.step(); });
    }
    const double n = double(state.iterations());
    bench::report_against(state, "chain_step_us", ours_s / n * 1e6, "verlet_us", loop_s / n * 1e6);
    engine::reset_run();
}
BENCHMARK(BM_ChainStep);

void BM_SwayBoneStep(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::SceneObject& body = engine::create_object("body");
    std::vector<engine::Ref<SwayBoneCollider>> colliders;
    std::vector<Sphere> spheres;
    for (int k = 0; k < 4; ++k) {
        engine::SceneObject& c = body.create_child("ball" + std::to_string(k));
        c.transform().set_position({0.07f * float(k) - 0.1f, 1.48f, -0.09f});
        auto& collider = c.add_component<SwayBoneCollider>();
        collider.m_Radius = 0.04f;
        colliders.emplace_back(&collider);
        spheres.push_back({c.transform().position(), 0.04f});
    }
    engine::SceneObject& ours = engine::create_object("ours");
    std::vector<SwayBone*> tails;
    for (const auto& strand : strands(ours, 10, 10)) {
        auto& tail = strand[0]->object().add_component<SwayBone>();
        tail.m_Colliders = colliders;
        tail.m_Radius = 0.005f;
        tails.push_back(&tail);
    }
    engine::SceneObject& plain = engine::create_object("plain");
    PlainVerlet loop{strands(plain, 10, 10), {}, {}, spheres};
    engine::Engine::current().tick(1.0f / 60);  // starts the tails; the frame time stays 1/60
    loop.start();

    double ours_s = 0, loop_s = 0;
    float phase = 0;
    for (auto _ : state) {
        phase += 0.05f;
        const Vec3 swing(0.02f * std::sin(phase), 0, 0);
        ours.transform().set_position(swing);
        plain.transform().set_position(swing);
        ours_s += bench::seconds_of([&] {
            for (SwayBone* t : tails) {
                t->before_animation();
                t->after_animation();
            }
        });
        loop_s += bench::seconds_of([&] { loop.step(); });
    }
    const double n = double(state.iterations());
    bench::report_against(state, "sway_step_us", ours_s / n * 1e6, "verlet_us", loop_s / n * 1e6);
    engine::reset_run();
}
BENCHMARK(BM_SwayBoneStep);

}  // namespace
