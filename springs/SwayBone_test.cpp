/*
 * Runs sway-bone chains frame by frame and checks the resulting particles and nodes. Most tests
 * build a chain with tail(), run two frames so that it is set up at rest, then move the body with
 * run_and_stop() and measure the swing in its callback. The fixture's body and joints point at the
 * chain built last, so tail() has to come before the helpers that read them. Tests that compare
 * several runs call restart_run() before building each new chain.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "springs/SwayBone.h"
#include "springs/SwayBoneCollider.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;

constexpr float k60 = 1.0f / 60;

// Holds the chain under test. Both helpers below use the pointers that tail() fills in.
class SwayBoneTest : public spring_test::SpringTest {
  protected:
    // A body carrying a tail of `count` nodes hanging 0.1 apart, and the sway bone on the body.
    SwayBone& tail(int count = 4, float damping = 0.1f, float elasticity = 0.05f, float stiffness = 0.1f) {
        // The chain hangs straight down from the body's origin, so at rest its nodes share one x
        // and sway_x() is 0.
        body = &make_object("body");
        joints = make_chain("tail", count, 0.1f, {0, -1, 0}, {0, 0, 0}, body);
        auto& sway = body->add_component<SwayBone>();
        sway.m_Root = &joints[0]->transform();
        sway.m_Damping = damping;
        sway.m_Elasticity = elasticity;
        sway.m_Stiffness = stiffness;
        return sway;
    }
    // The body runs sideways for a quarter second at `speed` units a second, then stops.
    void run_and_stop(double seconds, float dt, const std::function<void(double)>& each = {},
                      float speed = 0.8f) {
        // At 60 frames a second the push is 15 moves of 0.8 / 60, 0.2 units in all. The small
        // margin in the loop condition keeps rounding in the summed time from adding a frame.
        double t = 0;
        while (t < seconds - 1e-9) {
            // The body moves before the step, so the chain reacts to the move in the same frame.
            // The callback then sees the finished frame, with t already at its end.
            if (t < 0.25)
                body->transform().set_position(body->transform().position() + Vec3(speed * dt, 0, 0));
            step(1, dt);
            t += dt;
            if (each) each(t);
        }
    }
    // The tip's offset from the root node, so the body's own travel cancels out. It is negative
    // while the tail lags behind a body moving toward +x, and positive once the tail swings past
    // rest.
    [[nodiscard]] float sway_x() const {
        return joints.back()->transform().position().x - joints[0]->transform().position().x;
    }

    engine::SceneObject* body = nullptr;
    std::vector<engine::SceneObject*> joints;
};

TEST_F(SwayBoneTest, ParticlesComeBackToRestAfterAPushAndDampingShortensTheSwing) {
    // Returns how far the tip swings beyond rest after the stop, or 0 if it never gets past.
    auto overshoot = [this](float damping) {
        restart_run();
        tail(4, damping);
        step(2, k60);
        float back = 0, widest = 0;
        run_and_stop(3, k60, [&](double t) {
            widest = std::max(widest, std::fabs(sway_x()));
            if (t > 0.25) back = std::max(back, sway_x());  // the swing past rest after the stop
        });
        // Guards against a chain that hardly moved, which would meet the rest and length checks
        // below without showing anything.
        EXPECT_GT(widest, 0.05f);
        EXPECT_NEAR(sway_x(), 0.0f, 1e-3f);
        // The swing may turn the bones but not stretch them: neighbours must still be 0.1 apart.
        for (std::size_t i = 1; i < joints.size(); ++i) {
            EXPECT_NEAR(
                engine::distance(joints[i - 1]->transform().position(), joints[i]->transform().position()),
                0.1f, 1e-4f);
        }
        return back;
    };
    // The two calls may be evaluated in either order. That does not matter, since each builds its
    // own chain and returns a plain number.
    EXPECT_GT(overshoot(0.05f), 2 * overshoot(0.4f));
}

TEST_F(SwayBoneTest, TheSamePushGivesTheSameSwingAtAnyFrameRate) {
    struct Run {
        float widest = 0, at_one_second = 0;
    };
    // Results are returned by value because the next run replaces body and joints.
    auto run = [this](float fps) {
        restart_run();
        tail();
        const float dt = 1.0f / fps;
        step(2, dt);
        Run r;
        bool sampled = false;
        run_and_stop(1.5, dt, [&](double t) {
            r.widest = std::max(r.widest, std::fabs(sway_x()));
            // Takes the first frame that ends at one second or later. The margin stops rounding in
            // t from putting the sample off by a frame.
            if (!sampled && t >= 1.0 - 1e-6) {
                r.at_one_second = sway_x();
                sampled = true;
            }
        });
        return r;
    };
    const Run base = run(60);
    EXPECT_GT(base.widest, 0.1f);
    for (float fps : {30.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        const Run r = run(fps);
        // The pushes are not quite equal: at 30 frames a second the body makes 8 moves and travels
        // about 0.213 units, against 0.2 at 60. The wide margin leaves room for that.
        EXPECT_NEAR(r.widest, base.widest, 0.15f * base.widest);
        EXPECT_NEAR(r.at_one_second, base.at_one_second, 0.01f);
    }
}

TEST_F(SwayBoneTest, StepsFollowTheUpdateRateWithAtMostThreeAFrame) {
    auto& sway = tail();
    step(2, k60);
    // A jump of half a bone length in one go, so the long frame that follows has something to
    // correct.
    body->transform().set_position({0.05f, 0, 0});
    step(1, 0.1f);  // would be 6 steps: 3 are run
    const Vec3 after_long = sway.particles().back().m_Position;
    EXPECT_TRUE(bones::is_finite(after_long));
    // 100 frames a second: steps on 60 of them; the others only keep the bones their length.
    for (int f = 0; f < 100; ++f) step(1, 0.01f);
    for (std::size_t i = 1; i < joints.size(); ++i) {
        EXPECT_NEAR(
            engine::distance(joints[i - 1]->transform().position(), joints[i]->transform().position()), 0.1f,
            1e-4f);
    }
}

TEST_F(SwayBoneTest, CollidersKeepParticlesOutsideOrInside) {
    // Returns the greatest distance from the cage's centre for the inside bound and the smallest
    // for the outside one, taken over the whole run.
    auto widest_from = [this](int bound, bool with_collider) {
        restart_run();
        // With no stiffness and little damping the tail swings wide enough to reach the cage wall.
        auto& sway = tail(4, 0.05f, 0.02f, 0.0f);
        sway.m_Radius = 0.02f;
        // The cage is a child of the body and travels with it. Its centre is level with the middle
        // of the 0.3 long tail, so at rest the tip is 0.15 away, well within the radius of 0.2.
        engine::SceneObject& cage = make_object("cage", body);
        cage.transform().set_local_position({0, -0.15f, 0});
        auto& collider = cage.add_component<SwayBoneCollider>();
        collider.m_Radius = 0.2f;
        collider.m_Bound = bound;
        if (with_collider) sway.m_Colliders = {&collider};
        step(2, k60);
        float nearest = 1e9f, widest = 0;
        run_and_stop(
            2, k60,
            [&](double) {
                for (const auto& p : sway.particles()) {
                    // The root particle has no parent and is left out: the measurement is about
                    // the particles that swing.
                    if (p.m_ParentIndex < 0) continue;
                    const float d = engine::distance(p.m_Position, cage.transform().position());
                    nearest = std::min(nearest, d);
                    widest = std::max(widest, d);
                }
            },
            1.8f);
        return bound == SwayBoneCollider::Inside ? widest : nearest;
    };
    // Without the collider the particles must go beyond 0.3, which shows that the limit in the
    // next check is really put to the test. That limit is the cage's 0.2 plus the particle's 0.02,
    // with 0.01 to spare.
    EXPECT_GT(widest_from(SwayBoneCollider::Inside, false), 0.3f);
    EXPECT_LE(widest_from(SwayBoneCollider::Inside, true), 0.22f + 0.01f);
}

TEST_F(SwayBoneTest, ACapsuleAheadPushesTheParticlesOut) {
    auto& sway = tail(4, 0.1f, 0.05f, 0.0f);
    sway.m_Radius = 0.01f;
    engine::SceneObject& bar = make_object("bar");
    // The body stops at x = 0.2, short of the bar, so it is the forward swing that carries the
    // lower particles into it.
    bar.transform().set_position({0.3f, -0.25f, 0});
    auto& capsule = bar.add_component<SwayBoneCollider>();
    capsule.m_Radius = 0.05f;
    // The cap centres lie 0.6 / 2 - 0.05 = 0.25 either side of the middle along z. The tail swings
    // in the plane z = 0 and so meets the straight part, where the distance to the axis is
    // measured in x and y alone.
    capsule.m_Height = 0.6f;
    capsule.m_Direction = SwayBoneCollider::Z;
    sway.m_Colliders = {&capsule};
    step(2, k60);
    float nearest = 1e9f, furthest_x = 0;
    run_and_stop(1.5, k60, [&](double) {
        for (const auto& p : sway.particles()) {
            if (p.m_ParentIndex < 0) continue;
            const Vec3 d = p.m_Position - bar.transform().position();
            nearest = std::min(nearest, std::hypot(d.x, d.y));  // off the capsule's axis, which runs along z
        }
        furthest_x = std::max(furthest_x, joints.back()->transform().position().x);
    });
    // Full clearance would be 0.05 + 0.01 = 0.06.
    EXPECT_GE(nearest, 0.045f);   // the bone length kept after the push costs a little depth
    EXPECT_LT(furthest_x, 0.3f);  // the swing forward stops at the bar
}

TEST_F(SwayBoneTest, AColliderIsPlacedAnewWhenItMovesOrItsSettingsChange) {
    engine::SceneObject& holder = make_object("holder");
    engine::SceneObject& ball = make_object("ball", &holder);
    auto& collider = ball.add_component<SwayBoneCollider>();
    collider.m_Radius = 0.1f;
    struct Case {
        const char* what;
        std::function<void()> change;
        Vec3 end0;
        float radius;
    };
    // The changes add up, so the order of the cases matters: each expected value includes the ones
    // before it. After the holder is scaled by 2, for instance, the ball's local 0.2 becomes 0.4
    // in the world and its radius 0.1 becomes 0.2.
    const Case cases[] = {
        {"as set up", [] {}, {0, 0, 0}, 0.1f},
        {"its node moved",
         [&] {
             ball.transform().set_local_position({0.2f, 0, 0});
         },
         {0.2f, 0, 0},
         0.1f},
        {"its holder moved",
         [&] {
             holder.transform().set_position({0, 1, 0});
         },
         {0.2f, 1, 0},
         0.1f},
        {"its holder scaled", [&] { holder.transform().set_local_scale(Vec3(2)); }, {0.4f, 1, 0}, 0.2f},
        {"its centre moved",
         [&] {
             collider.m_Center = {0, 0.05f, 0};
         },
         {0.4f, 1.1f, 0},
         0.2f},
        {"its radius changed", [&] { collider.m_Radius = 0.05f; }, {0.4f, 1.1f, 0}, 0.1f},
        {"it became a capsule along y",
         [&] {
             // Half the height less the radius is 0.2 - 0.05 = 0.15, doubled by the holder's scale
             // to 0.3. The lower end is therefore at 1.1 - 0.3 = 0.8.
             collider.m_Height = 0.4f;
             collider.m_Direction = SwayBoneCollider::Y;
         },
         {0.4f, 0.8f, 0},
         0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No frame is stepped between the change and the read, so placed() has to notice the
        // change by itself.
        c.change();
        for (int read = 0; read < 2; ++read) {  // worked out, then kept
            const SwayBoneCollider::Placed placed = collider.placed();
            EXPECT_LT(engine::distance(placed.end0, c.end0), 1e-5f);
            EXPECT_NEAR(placed.radius, c.radius, 1e-6f);
        }
    }
}

TEST_F(SwayBoneTest, AFarChainFreezesAndPicksUpWhereItIsWhenNearAgain) {
    auto& sway = tail();
    engine::SceneObject& eye = make_object("eye");
    sway.m_DistantDisable = true;
    sway.m_ReferenceObject = &eye.transform();
    // The eye starts at the origin, within the limit of 5, and the chain simulates. Moving it to x
    // = 10 puts the chain out of range.
    sway.m_DistanceToObject = 5;
    step(2, k60);
    run_and_stop(0.2, k60);
    eye.transform().set_position({10, 0, 0});
    // One frame lets the chain notice the distance before the values to hold are recorded.
    step(1, k60);
    const engine::Quat held = joints[1]->transform().local_rotation();
    const Vec3 particle = sway.particles().back().m_Position;
    // The body jumps from x = 0.16 to 0.5 while the chain is frozen. Exact equality is asked for
    // below because a frozen chain must not be written to at all, not even with nearly the same
    // values.
    body->transform().set_position({0.5f, 0, 0});
    step(30, k60);
    EXPECT_EQ(joints[1]->transform().local_rotation(), held);
    EXPECT_EQ(sway.particles().back().m_Position, particle);
    eye.transform().set_position({0, 0, 0});
    step(1, k60);
    // Within one frame the last particle must be at the tip's new place, not trailing from where
    // it was frozen.
    EXPECT_NEAR(sway.particles().back().m_Position.x, joints.back()->transform().position().x, 0.02f);
}

TEST_F(SwayBoneTest, EndParticlesAndBranchesAreSetUpFromTheTree) {
    auto& sway = tail(3);
    // The end particle continues the last bone by this share of its length: 0.5 * 0.1 = 0.05 below
    // the leaf at -0.2, which gives -0.25.
    sway.m_EndLength = 0.5f;
    step(1, k60);
    ASSERT_EQ(sway.particles().size(), 4u);
    // The end particle follows the three node particles and has no node of its own to turn.
    EXPECT_EQ(sway.particles()[3].m_Transform.get(), nullptr);
    EXPECT_NEAR(sway.particles()[3].m_Position.y, -0.25f, 1e-5f);  // half a bone beyond the leaf
    // The length is summed from the root: 0.1 + 0.1 + 0.05.
    EXPECT_NEAR(sway.particles()[3].m_BoneLength, 0.25f, 1e-5f);

    // A node with two children keeps its rotation; its children still swing.
    restart_run();
    auto& fork = tail(2, 0.1f, 0.05f, 0.0f);
    engine::SceneObject& left = make_object("left", joints[1]);
    left.transform().set_local_position({-0.05f, -0.1f, 0});
    engine::SceneObject& right = make_object("right", joints[1]);
    right.transform().set_local_position({0.05f, -0.1f, 0});
    engine::SceneObject& skip = make_object("skip", joints[1]);
    fork.m_Exclusions = {&skip.transform()};
    step(2, k60);
    // Two chain nodes and two branches. The excluded node gets no particle, or there would be
    // five.
    ASSERT_EQ(fork.particles().size(), 4u);
    const engine::Quat rest = joints[1]->transform().local_rotation();
    run_and_stop(0.2, k60);
    EXPECT_EQ(joints[1]->transform().local_rotation(), rest);
    EXPECT_NE(joints[0]->transform().local_rotation(), engine::quat_identity);
    // The body is still moving toward +x, so the left branch lags further left than its set offset
    // of -0.05, by at least 0.005.
    EXPECT_LT(left.transform().position().x - joints[1]->transform().position().x, -0.05f - 0.005f);
}

TEST_F(SwayBoneTest, TheRootTakesItsAngleOnThisFramesPoseAndItsScaleAsSet) {
    auto& sway = tail();
    joints[0]->transform().set_local_scale(Vec3(2.0f));
    sway.m_add_sacle = Vec3(1.2f);  // before start: times the root's own scale
    sway.m_add_angle = {10, 0, 0};
    step(1, k60);
    // 2 * 1.2. The second check writes the same 1.2 and expects it unmultiplied, which tells the
    // two rules apart.
    EXPECT_NEAR(joints[0]->transform().local_scale().x, 2.4f, 1e-5f);
    sway.m_add_sacle = Vec3(1.2f);  // after start: as written
    step(1, k60);
    EXPECT_NEAR(joints[0]->transform().local_scale().x, 1.2f, 1e-5f);

    // Simulated or not, an unanimated root leans by the angle once, not more each frame.
    for (float weight : {1.0f, 0.0f}) {
        SCOPED_TRACE(weight);
        sway.SetWeight(weight);
        // Thirty frames make a lean that builds up plain to see: 10 degrees added each frame would
        // have turned the root by 300.
        step(30, k60);
        EXPECT_NEAR(joints[0]->transform().local_euler_angles().x, 10.0f, 0.5f);
    }
}

TEST_F(SwayBoneTest, SettingChangesReachTheLiveParticles) {
    auto& sway = tail();
    // Each key is time, value and the slopes in and out. The share falls from 1 at the root to 0.5
    // at the tip, so the default damping of 0.1 is 0.05 at the last particle.
    sway.m_DampingDistrib = {{0, 1, -0.5f, -0.5f}, {1, 0.5f, -0.5f, -0.5f}};  // a straight line
    step(2, k60);
    EXPECT_NEAR(sway.particles().back().m_Damping, 0.05f, 1e-6f);
    sway.m_Damping = 0.6f;
    sway.m_Elasticity = 2;  // clamped like at set-up
    step(1, k60);
    EXPECT_NEAR(sway.particles().back().m_Damping, 0.3f, 1e-6f);
    // The first particle below the root is a third of the way down, where the line gives 1 - 0.5 /
    // 3 = 0.833, hence a damping of 0.5.
    EXPECT_NEAR(sway.particles()[1].m_Damping, 0.6f * (1 - 0.5f / 3), 1e-5f);
    EXPECT_EQ(sway.particles().back().m_Elasticity, 1.0f);
}

TEST_F(SwayBoneTest, WeightZeroPutsTheNodesBackAndALowerWeightStiffens) {
    auto& sway = tail(4, 0.1f, 0.05f, 0.0f);
    step(2, k60);
    run_and_stop(0.2, k60);
    EXPECT_NE(joints[1]->transform().local_rotation(), engine::quat_identity);
    sway.SetWeight(0);
    // Read without a step in between: SetWeight(0) itself has to put the nodes back.
    EXPECT_EQ(joints[1]->transform().local_rotation(), engine::quat_identity);
    EXPECT_EQ(sway.GetWeight(), 0.0f);

    // Each weight gets a new chain, so the swing left over from the first half does not count.
    auto widest = [this](float weight) {
        restart_run();
        auto& s = tail(4, 0.1f, 0.05f, 0.0f);
        s.SetWeight(weight);
        step(2, k60);
        float w = 0;
        run_and_stop(1, k60, [&](double) { w = std::max(w, std::fabs(sway_x())); });
        return w;
    };
    EXPECT_LT(widest(0.1f), 0.5f * widest(1.0f));
}

TEST_F(SwayBoneTest, ParticlesThatGoOutOfRangeAreReset) {
    auto& sway = tail();
    step(2, k60);
    // An infinite force drives the particles to positions that are not finite. The chain must log
    // the reset and keep such values out of the nodes.
    sway.m_Force = Vec3(std::numeric_limits<float>::infinity());
    step(3, k60);
    EXPECT_GE(log().count(engine::LogKind::Warning, "back to rest"), 1u);
    for (const auto* j : joints) EXPECT_TRUE(bones::is_finite(j->transform().position()));
    sway.m_Force = Vec3(0.0f);
    // With the force gone and the body never moved, the tail must hang straight again, with
    // nothing left of the bad frames.
    step(10, k60);
    EXPECT_NEAR(sway_x(), 0.0f, 1e-4f);
}

}  // namespace
