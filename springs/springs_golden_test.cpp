// The springs' golden runs: rigs that between them take every force, collider, target and set-up
// path of the chains and sway bones are moved about for a few hundred frames, and the bits of every
// joint's local placement, frame by frame, are hashed and compared with testdata/springs_golden.txt.
// Speed work on the springs must leave them byte for byte as they were; a change meant to alter a
// run is recorded with ROOMLIFE_UPDATE_GOLDEN=1.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "springs/SmoothJoint.h"
#include "springs/SwayBone.h"
#include "springs/SwayBoneCollider.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;
using spring_test::refs;

const std::filesystem::path kGolden =
    std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "springs" / "testdata" / "springs_golden.txt";

// FNV-1a over the raw bytes: any change of any bit shows.
struct BitHash {
    std::uint64_t value = 14695981039346656037ull;
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    void add(const engine::Transform& t) {
        const Vec3 p = t.local_position(), s = t.local_scale();
        const engine::Quat q = t.local_rotation();
        add(&p, sizeof p);
        add(&q, sizeof q);
        add(&s, sizeof s);
    }
};

class SpringsGolden;

// One rig: builds itself under "watched", then is driven frame by frame; every object under
// "watched" is hashed after every frame.
struct Rig {
    const char* name;
    int frames;
    float dt;
    std::function<void(SpringsGolden&, engine::SceneObject& watched)> build;
    std::function<void(engine::SceneObject& watched, int frame)> drive;
};

class SpringsGolden : public spring_test::SpringTest {
  public:
    std::uint64_t run(const Rig& rig) {
        restart_run();
        engine::set_random_seed(20261229);
        engine::SceneObject& watched = make_object("watched");
        rig.build(*this, watched);
        BitHash hash;
        for (int f = 0; f < rig.frames; ++f) {
            rig.drive(watched, f);
            step(1, rig.dt);
            for (engine::SceneObject* o : watched.descendants(false)) hash.add(o->transform());
        }
        return hash.value;
    }
    // The fixture's helpers, for the rigs' builders.
    using SpringTest::make_chain;
    using SpringTest::make_object;
    using SpringTest::make_sphere;
};

// The holder wanders in a slow figure, with a jolt now and then, so every force has work to do.
void wander(engine::SceneObject& holder, int f) {
    const float t = float(f) * 0.05f;
    Vec3 at(0.15f * std::sin(t), 0.05f * std::sin(t * 2.3f), 0.1f * std::cos(t * 0.7f));
    if (f % 90 > 80) at.x += 0.08f;
    holder.transform().set_position(at);
    holder.transform().set_euler_angles({10 * std::sin(t * 0.5f), 25 * std::sin(t * 0.3f), 0});
}

// The chain on `holder`, left inactive for the builder to finish setting it up.
template <class Chain = SmoothJoint>
Chain& chain_on(engine::SceneObject& holder, const std::vector<engine::SceneObject*>& joints,
                float radius = 0.01f) {
    holder.set_active(false);
    auto& chain = holder.add_component<Chain>();
    chain.JointObj = refs(joints);
    chain.CollisionRadius.assign(joints.size(), radius);
    return chain;
}

SmoothColliderClass& ball(SpringsGolden& t, engine::SceneObject& under, const char* name, Vec3 at, float r,
                          bool gives_way = false) {
    SmoothColliderObj* group = nullptr;
    SmoothColliderClass& rec = t.make_sphere(name, at, r, &group);
    group->object().set_parent(&under, true);
    group->CollisionAction = gives_way;
    return rec;
}

std::vector<Rig> rigs() {
    std::vector<Rig> out;
    // Hair among spheres: lag, gravity with inertia, centrifugal force, the root-motion spring and
    // collision friction, keeping its segment lengths.
    out.push_back({"chain_among_spheres", 300, 0.02f,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       const auto joints = t.make_chain("hair", 8, 0.05f, {0, -1, 0.2f}, {0, 0, 0}, &w);
                       engine::SceneObject& holder = t.make_object("holder", &w);
                       auto& chain = chain_on(holder, joints);
                       chain.Centroid = &w;
                       chain.CollList = {&ball(t, w, "head", {0, -0.12f, 0.04f}, 0.06f),
                                         &ball(t, w, "neck", {0.03f, -0.3f, 0.02f}, 0.05f),
                                         &ball(t, w, "far", {2, 2, 2}, 0.1f)};
                       chain.AddSpring = {0.3f, 0.2f, 0.3f};
                       chain.CollisionFriction = 0.2f;
                       holder.set_active(true);
                   },
                   [](engine::SceneObject& w, int f) { wander(*w.find("hair0"), f); }});
    // Free ends that move out of the spheres, growing radii at speed, pressure and impact on a group
    // that gives way.
    out.push_back({"chain_pressure_and_impact", 300, 0.02f,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       const auto joints = t.make_chain("skirt", 7, 0.06f, {0.1f, -1, 0}, {0, 0, 0}, &w);
                       engine::SceneObject& holder = t.make_object("holder", &w);
                       auto& chain = chain_on(holder, joints, 0.015f);
                       chain.AvoidTypu = 1;
                       chain.AddRadius = 2;
                       chain.SpeedCRange = 0.002f;
                       chain.PressureOn = true;
                       chain.AddPressure = 0.5f;
                       chain.AddImpact = 0.7f;
                       chain.AddSpring = {0.2f, 0.2f, 0.2f};
                       chain.CollList = {&ball(t, w, "thigh", {0.05f, -0.2f, 0}, 0.07f, true),
                                         &ball(t, w, "knee", {0.02f, -0.32f, 0.02f}, 0.05f, true)};
                       holder.set_active(true);
                   },
                   [](engine::SceneObject& w, int f) { wander(*w.find("skirt0"), f); }});
    // Wind on a seeded generator, with the pendulum's weaker back swing and no inertia.
    out.push_back({"chain_in_the_wind", 250, 0.02f,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       const auto joints = t.make_chain("ribbon", 6, 0.05f, {0, -1, 0}, {0, 0, 0}, &w);
                       engine::SceneObject& holder = t.make_object("holder", &w);
                       auto& chain = chain_on(holder, joints);
                       chain.WindOn = true;
                       chain.Wind = {0.03f, 0.005f, 0.02f};
                       chain.WindPendulum = {0.3f, 0.5f, 0.2f};
                       chain.WindSpeed = 0.25f;
                       chain.InertiaOn = false;
                       holder.set_active(true);
                   },
                   [](engine::SceneObject& w, int f) {
                       if (f > 150) wander(*w.find("ribbon0"), f);
                   }});
    // Two targets: one that holds its joint always, one only within its range, declining there.
    out.push_back({"chain_held_by_targets", 250, 0.02f,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       const auto joints = t.make_chain("arm", 6, 0.08f, {1, -0.3f, 0}, {0, 0, 0}, &w);
                       engine::SceneObject& a = t.make_object("target_a", &w);
                       a.transform().set_position({0.2f, -0.1f, 0.05f});
                       engine::SceneObject& b = t.make_object("target_b", &w);
                       b.transform().set_position({0.42f, -0.12f, 0});
                       engine::SceneObject& holder = t.make_object("holder", &w);
                       auto& chain = chain_on(holder, joints);
                       chain.FixedTargetOn = true;
                       chain.FixedTarget = {&a.transform(), &b.transform()};
                       chain.FixedJointNo = {2, 5};
                       chain.IKRangeOn = {false, true};
                       chain.IKRange = 0.15f;
                       chain.AddSpring = {0.1f, 0.1f, 0.1f};
                       holder.set_active(true);
                   },
                   [](engine::SceneObject& w, int f) {
                       wander(*w.find("arm0"), f);
                       w.find("target_b")
                           ->transform()
                           .set_position({0.42f + 0.2f * std::sin(float(f) * 0.04f), -0.12f, 0});
                   }});
    // Three neighbouring strands held together by the group force, one chain with two neighbours.
    out.push_back({"chains_in_a_group", 250, 0.02f,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       engine::SceneObject& bar = t.make_object("bar", &w);
                       std::vector<engine::SceneObject*> holders;
                       for (int s = 0; s < 3; ++s) {
                           const auto joints = t.make_chain(fmt::format("s{}_", s), 6, 0.05f, {0, -1, 0},
                                                            {0.04f * float(s), 0, 0}, &bar);
                           engine::SceneObject& holder = t.make_object(fmt::format("holder{}", s), &w);
                           chain_on(holder, joints);
                           holders.push_back(&holder);
                       }
                       auto* middle = holders[1]->get_component<SmoothJoint>();
                       middle->GroupOn = true;
                       middle->GroupAutoSetOn = true;
                       middle->SearchSJO = {holders[0], holders[2]};
                       middle->NexToSJ_0 = w.find("bar/s0_0");
                       middle->NexToSJ_1 = w.find("bar/s2_0");
                       auto* side = holders[2]->get_component<SmoothJoint>();
                       side->GroupOn = true;
                       side->GroupAutoSetOn = true;
                       side->SearchSJO = {holders[1]};
                       side->NexToSJ_0 = w.find("bar/s1_0");
                       for (auto* h : holders) h->set_active(true);
                   },
                   [](engine::SceneObject& w, int f) { wander(*w.find("bar"), f); }});
    // Squash and stretch, twist restore, angle limits, the rest-pose pull and a lighter gravity
    // that turns the joints toward it, with the root free to turn.
    out.push_back({"chain_moves_scales_and_limits", 250, 0.02f,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       const auto joints = t.make_chain("tail", 6, 0.06f, {0.5f, -1, 0}, {0, 0, 0}, &w);
                       engine::SceneObject& holder = t.make_object("holder", &w);
                       auto& chain = chain_on(holder, joints);
                       chain.MoveAndScaleOn = true;
                       chain.MoveRange = {0.3f, 0.3f, 0.3f};
                       chain.ScaleRange = {0.5f, 0.5f, 0.5f};
                       chain.TwistRestoreY = true;
                       chain.TwistRestoreSpeed = 120;
                       chain.FixX = chain.FixZ = true;
                       chain.MaxRange = {20, 0, 25};
                       chain.MiniRange = {-15, 0, -30};
                       chain.AddRectify = 0.3f;
                       chain.AddGravity = 0.6f;
                       chain.FixRoot = false;
                       chain.CollList = {&ball(t, w, "hip", {0.1f, -0.2f, 0}, 0.06f)};
                       holder.set_active(true);
                   },
                   [](engine::SceneObject& w, int f) {
                       wander(*w.find("tail0"), f);
                       if (f % 40 == 0)
                           w.find("tail0/tail1/tail2")->transform().set_local_euler_angles({0, 30, 0});
                   }});
    // The frame edition at an uneven frame rate, with the delay correction.
    out.push_back({"frame_chain_at_an_uneven_rate", 240, 1.0f / 45,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       const auto joints = t.make_chain("braid", 7, 0.05f, {0, -1, -0.3f}, {0, 0, 0}, &w);
                       engine::SceneObject& holder = t.make_object("holder", &w);
                       auto& chain = chain_on<SmoothJoint_j>(holder, joints);
                       chain.AddSpring = {0.25f, 0.25f, 0.25f};
                       chain.CollList = {&ball(t, w, "back", {0, -0.15f, -0.06f}, 0.07f)};
                       holder.set_active(true);
                   },
                   [](engine::SceneObject& w, int f) { wander(*w.find("braid0"), f); }});
    // A sway tail: curves over its length, gravity and force, inertness, an end particle, a sphere
    // it stays out of and a capsule, with the character itself moving.
    out.push_back({"sway_tail_with_colliders", 300, 1.0f / 60,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       engine::SceneObject& body = t.make_object("body", &w);
                       const auto joints = t.make_chain("tail", 6, 0.06f, {0, -1, 0.1f}, {0, 0, 0}, &body);
                       auto& sway = body.add_component<SwayBone>();
                       sway.m_Root = &joints[0]->transform();
                       sway.m_Damping = 0.15f;
                       sway.m_DampingDistrib = {{0, 1}, {1, 0.5f}};
                       sway.m_Elasticity = 0.08f;
                       sway.m_StiffnessDistrib = {{0, 1}, {1, 0.2f}};
                       sway.m_Stiffness = 0.3f;
                       sway.m_Inert = 0.4f;
                       sway.m_Radius = 0.02f;
                       sway.m_RadiusDistrib = {{0, 0.5f}, {1, 1}};
                       sway.m_EndLength = 0.5f;
                       sway.m_Gravity = {0, -0.002f, 0};
                       sway.m_Force = {0.0005f, 0, 0};
                       engine::SceneObject& ball_node = t.make_object("ball", &body);
                       ball_node.transform().set_local_position({0.04f, -0.18f, 0.05f});
                       auto& sphere = ball_node.add_component<SwayBoneCollider>();
                       sphere.m_Radius = 0.05f;
                       engine::SceneObject& leg = t.make_object("leg", &body);
                       leg.transform().set_local_position({-0.03f, -0.28f, 0});
                       auto& capsule = leg.add_component<SwayBoneCollider>();
                       capsule.m_Radius = 0.03f;
                       capsule.m_Height = 0.2f;
                       capsule.m_Direction = SwayBoneCollider::Y;
                       sway.m_Colliders = {&sphere, &capsule};
                   },
                   [](engine::SceneObject& w, int f) { wander(*w.find("body"), f); }});
    // A branched sway tree frozen on one axis inside a sphere, an added angle and scale at the root,
    // the weight changing on the way, and frames longer and shorter than its steps.
    out.push_back({"sway_tree_weights_and_rates", 300, 1.0f / 50,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       engine::SceneObject& body = t.make_object("body", &w);
                       const auto trunk = t.make_chain("trunk", 3, 0.05f, {0, -1, 0}, {0, 0, 0}, &body);
                       t.make_chain("left", 3, 0.04f, {-0.5f, -1, 0}, {0, -0.04f, 0}, trunk[2]);
                       t.make_chain("right", 3, 0.04f, {0.5f, -1, 0.2f}, {0, -0.04f, 0}, trunk[2]);
                       auto& sway = body.add_component<SwayBone>();
                       sway.m_Root = &trunk[0]->transform();
                       sway.m_UpdateRate = 40;
                       sway.m_Damping = 0.2f;
                       sway.m_Elasticity = 0.1f;
                       sway.m_Stiffness = 0.05f;
                       sway.m_EndOffset = {0, -0.03f, 0};
                       sway.m_FreezeAxis = SwayBone::Z;
                       sway.m_add_angle = {5, 0, 10};
                       sway.m_add_sacle = {1.1f, 1.1f, 1.1f};
                       engine::SceneObject& bounds = t.make_object("bounds", &body);
                       auto& inside = bounds.add_component<SwayBoneCollider>();
                       inside.m_Radius = 0.3f;
                       inside.m_Bound = SwayBoneCollider::Inside;
                       sway.m_Colliders = {&inside};
                   },
                   [](engine::SceneObject& w, int f) {
                       wander(*w.find("body"), f);
                       auto* sway = w.find("body")->get_component<SwayBone>();
                       if (f == 100) sway->SetWeight(0.5f);
                       if (f == 160) sway->SetWeight(0);
                       if (f == 200) sway->SetWeight(1);
                   }});
    // A sway tail that freezes while its reference is far away and picks up again when it is near.
    out.push_back({"sway_far_and_near", 200, 1.0f / 30,
                   [](SpringsGolden& t, engine::SceneObject& w) {
                       engine::SceneObject& body = t.make_object("body", &w);
                       const auto joints = t.make_chain("tail", 5, 0.06f, {0, -1, 0}, {0, 0, 0}, &body);
                       auto& sway = body.add_component<SwayBone>();
                       sway.m_Root = &joints[0]->transform();
                       sway.m_Inert = 0.2f;
                       sway.m_DistantDisable = true;
                       sway.m_DistanceToObject = 3;
                       sway.m_ReferenceObject = &t.make_object("eye", &w).transform();
                   },
                   [](engine::SceneObject& w, int f) {
                       wander(*w.find("body"), f);
                       w.find("eye")->transform().set_position({0, 0, f % 100 < 50 ? 1.0f : 9.0f});
                   }});
    return out;
}

std::map<std::string, std::string> recorded() {
    std::map<std::string, std::string> out;
    std::ifstream in(kGolden);
    std::string name, hash;
    while (in >> name >> hash) out[name] = hash;
    return out;
}

TEST_F(SpringsGolden, EveryRigRunsBitForBitAsRecorded) {
    std::map<std::string, std::string> now;
    for (const Rig& rig : rigs()) now[rig.name] = fmt::format("{:016x}", run(rig));
    if (std::getenv("ROOMLIFE_UPDATE_GOLDEN")) {
        std::ofstream out(kGolden);
        for (const auto& [name, hash] : now) out << name << " " << hash << "\n";
        GTEST_SKIP() << "wrote the springs' golden hashes";
    }
    const auto was = recorded();
    for (const auto& [name, hash] : now) {
        const auto it = was.find(name);
        EXPECT_TRUE(it != was.end() && it->second == hash)
            << name << " ran differently: " << hash << " against "
            << (it == was.end() ? std::string("nothing recorded") : it->second)
            << " (ROOMLIFE_UPDATE_GOLDEN=1 records it when the change is meant)";
    }
    EXPECT_EQ(log().count(engine::LogKind::Warning, "back to rest"), 0u);
    EXPECT_EQ(log().count(engine::LogKind::Error, ""), 0u);
}

// The same rig twice in one process gives the same hash, so a difference above is the code's.
TEST_F(SpringsGolden, ARigRunsTheSameTwice) {
    const auto all = rigs();
    EXPECT_EQ(run(all[1]), run(all[1]));
    EXPECT_EQ(run(all[7]), run(all[7]));
}

}  // namespace
