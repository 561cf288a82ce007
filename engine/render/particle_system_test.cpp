/*
 * Runs the effect components inside a test engine and checks them from two sides. The Particles
 * tests emit or play, advance the engine's clock and read the particles back; one step is 0.02 s,
 * so 25 steps make half a second. The Effects tests add a camera, gather what it would draw and
 * examine the batches' vertices and indices, so no window is needed. Expected numbers follow from
 * the settings each test makes, with anything random either switched off or kept out of the check.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/files/texture.h"
#include "engine/render/camera.h"
#include "engine/render/effect_draw.h"
#include "engine/render/line_renderer.h"
#include "engine/render/scene_draw.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

class Particles : public testing::EngineTest {
  protected:
    // Adding the component already wakes and enables it, so it is playing by then. Without the
    // stop, the default rate of 10 a second would mix into the counts of tests that only call
    // emit. Settings a test changes afterwards count from the next emit or step, except
    // random_seed, which awake has already used.
    ParticleSystem& system(std::string name = "sparks") {
        SceneObject& o = make_object(std::move(name));
        auto& p = o.add_component<ParticleSystem>();
        p.stop();  // tests play when they mean to
        return p;
    }
};

TEST_F(Particles, EmittedParticlesAgeAndDie) {
    auto& p = system();
    p.start_lifetime = 1.0f;
    p.emit(30);
    EXPECT_EQ(p.particle_count(), 30u);
    step(25);  // 0.5 s
    EXPECT_EQ(p.particle_count(), 30u);
    EXPECT_NEAR(p.particles()[0].age(), 0.5f, 1e-3f);
    // This makes 51 steps for a lifetime of 50. The extra one keeps rounding in the repeated
    // subtraction from leaving a particle barely alive.
    step(26);
    EXPECT_EQ(p.particle_count(), 0u);
    EXPECT_FALSE(p.is_alive());
    p.emit(5);
    p.clear();
    EXPECT_EQ(p.particle_count(), 0u);
}

TEST_F(Particles, RateOverTimeEmitsWhilePlayingForTheDuration) {
    auto& p = system();
    p.rate_over_time = 20.0f;
    // Longer than the 7 s the whole test runs, so no particle dies and the counts show emission
    // alone.
    p.start_lifetime = 10.0f;
    p.duration = 2.0f;
    p.looping = false;
    p.play();
    advance_seconds(1.0);
    EXPECT_NEAR(double(p.particle_count()), 20.0, 1.0);
    advance_seconds(2.0);  // stops emitting at 2 s; the particles live on
    EXPECT_FALSE(p.is_playing());
    EXPECT_NEAR(double(p.particle_count()), 40.0, 1.0);
    EXPECT_TRUE(p.is_alive());
    p.looping = true;
    p.play();
    advance_seconds(3.0);
    EXPECT_TRUE(p.is_playing());
    // 40 from the first run plus 3 s at 20 a second. The 2 s duration wraps once on the way
    // without a gap.
    EXPECT_NEAR(double(p.particle_count()), 100.0, 2.0);
    p.stop();
    advance_seconds(1.0);
    EXPECT_NEAR(double(p.particle_count()), 100.0, 2.0);
}

TEST_F(Particles, MaximumsAreKeptAndAMillionIsCapped) {
    auto& p = system();
    p.set_max_particles(10);
    p.emit(25);
    EXPECT_EQ(p.particle_count(), 10u);
    p.set_max_particles(4);
    EXPECT_EQ(p.particle_count(), 4u);
    p.set_max_particles(1000000);
    EXPECT_EQ(p.max_particles(), ParticleSystem::max_particle_cap);
    // Exactly one warning: the maximums of 10 and 4 pass silently, and so do particles dropped by
    // emit.
    EXPECT_EQ(log().count(LogKind::Warning, "capped at 100000"), 1u);
}

TEST_F(Particles, SpeedGravityAndLifetimeRampsShapeEachParticle) {
    auto& p = system();
    // Zero angle and radius take the randomness out: the particle starts at the object's origin
    // and leaves straight along its +z.
    p.shape_angle = 0.0f;
    p.shape_radius = 0.0f;
    p.start_speed = 2.0f;
    p.start_lifetime = 1.0f;
    p.start_size = 2.0f;
    p.start_color = Color{1, 0.5f, 0, 1};
    p.gravity_modifier = 1.0f;
    p.size_over_lifetime.set_keys({{0, 1}, {1, 0}});
    p.color_over_lifetime.set_keys({{0, Color::white()}, {1, Color::clear()}});
    // The turn makes the test cover both conversions: gravity into the object's axes, and the
    // particle's position back to the world.
    p.transform().set_euler_angles({0, 90, 0});  // its +z is the world's +x
    p.emit(1);
    step(25);  // 0.5 s
    const Particle& q = p.particles()[0];
    // At age 0.5 the ramp gives 0.5, so the start size of 2 becomes 1. Red goes from 1 to 0.5 in
    // the same way.
    EXPECT_NEAR(q.size, 1.0f, 1e-3f);
    EXPECT_NEAR(q.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(q.color.a, 0.5f, 1e-3f);
    const Vec3 at = p.world_position(q);
    EXPECT_NEAR(at.x, 1.0f, 1e-3f);
    // Moving with the already updated velocity falls slightly further than the exact formula: 9.81
    // x 0.02 x 0.02 x (1 + 2 + ... + 25) = 1.275 against 1.226. The tolerance of 0.05 just covers
    // that, so a longer step would break it.
    EXPECT_NEAR(at.y, -0.5f * 9.81f * 0.25f, 0.05f);
}

TEST_F(Particles, LocalParticlesMoveWithTheirObjectAndWorldOnesStay) {
    auto& local = system("local");
    auto& world = system("world");
    world.simulation_space = int(SimulationSpace::world);
    for (ParticleSystem* p : {&local, &world}) {
        p->start_speed = 0.0f;
        p->shape_radius = 0.0f;
        // Emitting has to come before the move, as the difference between the two spaces only
        // shows once the object has left the birthplace.
        p->emit(1);
        p->transform().set_position({5, 0, 0});
    }
    EXPECT_NEAR(local.world_position(local.particles()[0]).x, 5.0f, 1e-5f);
    EXPECT_NEAR(world.world_position(world.particles()[0]).x, 0.0f, 1e-5f);
}

TEST_F(Particles, PlayOnAwakeStartsBySelfAndNamedMethodsDrive) {
    SceneObject& o = make_object("aura");
    auto& p = o.add_component<ParticleSystem>();
    EXPECT_TRUE(p.is_playing());
    EXPECT_EQ(o.send_message("Stop"), 1);
    EXPECT_FALSE(p.is_playing());
    o.send_message("Play");
    advance_seconds(1.0);
    // About 10 are due after a second at the default rate; the low bound checks only that emission
    // resumed.
    EXPECT_GT(p.particle_count(), 5u);
    o.send_message("Clear");
    EXPECT_EQ(p.particle_count(), 0u);
}

// Both systems keep the default seed. If they shared a generator, b would carry on where a stopped
// and get other directions.
TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    auto& a = system("a");
    auto& b = system("b");
    a.emit(10);
    b.emit(10);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
}

TEST_F(Particles, ACopyTakesThePictureSetInCodeButNotTheParticles) {
    auto& p = system();
    // set_texture does not touch the described path, so the copy can get this picture only through
    // copy_state.
    p.set_texture(std::make_shared<Texture>("spark", Image(2, 2)));
    p.emit(4);
    auto& copy = instantiate(p);
    EXPECT_EQ(copy.texture(), p.texture());
    EXPECT_EQ(copy.particle_count(), 0u);
}

// ---- what a camera sees ----

class Effects : public Particles {
  protected:
    Camera& eye() {
        SceneObject& o = make_object("eye");
        o.transform().set_position({0, 0, -10});
        return o.add_component<Camera>();
    }
};

TEST_F(Effects, ParticlesAreQuadsFacingTheCameraAndCulledByLayer) {
    Camera& camera = eye();
    auto& p = system();
    p.start_speed = 0.0f;
    p.shape_radius = 0.0f;
    p.start_size = 2.0f;
    p.emit(3);
    SceneFrame frame;
    build_scene_frame(frame);
    ASSERT_EQ(frame.views.size(), 1u);
    ASSERT_EQ(frame.views[0].effects.size(), 1u);
    const EffectBatch& b = frame.views[0].effects[0];
    // Three particles at four corners and two triangles each: 12 vertices and 18 indices.
    EXPECT_EQ(b.vertices.size(), 12u);
    EXPECT_EQ(b.indices.size(), 18u);
    EXPECT_EQ(b.texture, soft_dot_texture());
    // The first quad spans 2 x 2 in the camera's plane.
    EXPECT_NEAR(b.vertices[0].position.x, -1.0f, 1e-5f);
    EXPECT_NEAR(b.vertices[2].position.y, 1.0f, 1e-5f);
    EXPECT_NEAR(b.vertices[2].position.z, 0.0f, 1e-5f);

    p.object().set_layer(9);
    // Clears only bit 9, the particles' new layer. The same frame is built again, so the earlier
    // batch has to disappear from it.
    camera.culling_mask = ~(1 << 9);
    build_scene_frame(frame);
    EXPECT_TRUE(frame.views[0].effects.empty());
}

TEST_F(Effects, TrailsLeavePointsThatFadeAndLinesFollowTheirPoints) {
    Camera& camera = eye();
    SceneObject& comet = make_object("comet");
    auto& trail = comet.add_component<TrailRenderer>();
    trail.time = 0.5f;
    trail.min_vertex_distance = 0.1f;
    // Each move of 0.2 exceeds the minimum distance of 0.1, and the ten steps take 0.2 s, less
    // than the trail's 0.5 s, so all ten points remain.
    for (int i = 0; i < 10; ++i) {
        comet.transform().set_position({0.2f * float(i), 0, 0});
        step();
    }
    EXPECT_EQ(trail.position_count(), 10u);
    trail.emitting = false;
    advance_seconds(0.6);
    EXPECT_EQ(trail.position_count(), 0u);
    trail.emitting = true;
    step();
    comet.transform().set_position({3, 0, 0});
    step();
    EXPECT_EQ(trail.position_count(), 2u);
    trail.clear();
    EXPECT_EQ(trail.position_count(), 0u);

    SceneObject& pen = make_object("pen");
    pen.transform().set_position({0, 1, 0});
    auto& line = pen.add_component<LineRenderer>();
    line.use_world_space = false;
    line.start_width = 0.2f;
    line.end_width = 0.4f;
    line.set_position_count(3);
    line.set_position(1, {1, 0, 0});
    line.set_position(2, {1, 1, 0});
    line.set_position(7, {9, 9, 9});  // out of range: nothing
    // The pen stands at (0, 1, 0), so its local point (1, 1, 0) lies at (1, 2, 0) in the world.
    EXPECT_EQ(line.world_positions()[2], Vec3(1, 2, 0));
    std::vector<EffectBatch> batches;
    add_effects(camera, collect_effects(), batches);
    const auto drawn =
        std::find_if(batches.begin(), batches.end(), [&](const EffectBatch& b) { return b.source == &line; });
    ASSERT_NE(drawn, batches.end());
    // Two vertices for each of three points: the first pair lies the start width apart, the last
    // pair the end width.
    EXPECT_EQ(drawn->vertices.size(), 6u);
    EXPECT_NEAR(distance(drawn->vertices[0].position, drawn->vertices[1].position), 0.2f, 1e-4f);
    EXPECT_NEAR(distance(drawn->vertices[4].position, drawn->vertices[5].position), 0.4f, 1e-4f);
}

}  // namespace
}  // namespace engine
