// The scene effects: the flash's rise and fall, fog and ambient, the drifting light, the scrolling
// texture, objects shown together, blinking, breathing, the tapped ball, the fall reset, the
// ripples and the probe.

#include <set>

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/reflection_probe.h"
#include "engine/scene/layers.h"
#include "engine/scene/methods.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extras/effects/ball_tap.h"
#include "extras/effects/object_effects.h"
#include "extras/effects/scene_light.h"
#include "extras/effects/water_waves.h"

namespace {

// The mask is a separate object and starts switched off. The closing step lets flash::start() join
// the message centre, without which no posted key would reach it.
class Flash : public test_hub::HubTest {
  protected:
    Flash() {
        mask = &make_object("mask");
        renderer = &mask->add_component<engine::MeshRenderer>();
        mask->set_active(false);
        white = &make_object("flash").add_component<flash>();
        white->m_mask_white = mask->ref();
        step();
    }
    // Alpha stands for the whole tint, because flash::update() writes the same value to all four
    // channels.
    float tint() { return renderer->material().get_color("_TintColor").a; }

    engine::SceneObject* mask = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    flash* white = nullptr;
};

TEST_F(Flash, RisesFastFallsSlowlyAndSwitchesTheMaskOff) {
    cmessage_center::post(flash::kFlashKey);
    delivered();  // heard, and the first rise in the same frame: 0.02 x 15
    EXPECT_TRUE(mask->active_self());
    EXPECT_NEAR(white->m_alpha, 0.3f, 1e-4f);
    EXPECT_NEAR(tint(), 0.3f, 1e-4f);
    float peak = 0;
    int frames = 0;
    // The strength goes from 0.3 through 0.6 and 0.9 to 1.2, which passes the maximum of 1 and
    // turns the rise into a fall. The cap of 100 keeps a rise that never turns from hanging the
    // test.
    while (!white->m_bBackChange && frames++ < 100) {
        step();
        peak = std::max(peak, white->m_alpha);
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_LE(peak, 1.0f + 0.3f);  // past the peak by one frame's rise at most
    EXPECT_LT(frames, 5);
    // At 0.5 a second the strength drops by 0.75, from 1.2 to about 0.45, so the mask is still on
    // and the tint is more than 0.7 below the peak.
    advance_seconds(1.5);
    EXPECT_TRUE(mask->active_self());
    EXPECT_LT(tint(), peak - 0.7f);
    const float last = tint();
    // The remaining 0.45 is used up after about 0.9 s, well inside this wait.
    advance_seconds(1.5);
    EXPECT_FALSE(mask->active_self());
    EXPECT_GE(last, tint());  // the mask keeps its last tint while off
    // The update that takes the strength below zero returns before it writes the tint, so no
    // negative value reaches the material.
    EXPECT_GE(tint(), 0.0f);
}

TEST_F(Flash, ANewFlashWhileFadingStartsAgainFromNothing) {
    cmessage_center::post(flash::kFlashKey);
    delivered();
    // The rise takes about four frames, so after half a second the flash is well into its fall.
    advance_seconds(0.5);
    ASSERT_TRUE(white->m_bBackChange);
    auto again = std::make_shared<s_message>(flash::kFlashKey);
    // The handler is called directly, with no frame in between, so the zero can be checked before
    // update() adds the next rise.
    white->message(again);
    EXPECT_FLOAT_EQ(white->m_alpha, 0);
    EXPECT_FALSE(white->m_bBackChange);
    auto other = std::make_shared<s_message>("shake_cam");
    // A value that is neither zero nor a usual step of the rise shows at once if the handler
    // resets it.
    white->m_alpha = 0.4f;
    white->message(other);
    EXPECT_FLOAT_EQ(white->m_alpha, 0.4f);  // other keys are not its business
}

TEST_F(Flash, LeavesTheBusWhenDestroyed) {
    engine::destroy(&white->object());
    // The step comes before the post so that on_destroy() has run and the flash has left the
    // message centre. The mask outlives it and shows whether anything still answered.
    step();
    cmessage_center::post(flash::kFlashKey);
    delivered();
    EXPECT_FALSE(mask->active_self());
}

using SceneEffects = test_hub::HubTest;

TEST_F(SceneEffects, FogSetsAmbientAndFogEachTimeItIsEnabledAndLeavesTheModeAlone) {
    engine::RenderSettings& scene = engine::render_settings();
    // Both settings get values the test can recognise afterwards, because the component must write
    // the colours and distances but neither of these two.
    scene.fog = false;
    scene.fog_mode = int(engine::FogMode::exponential);
    engine::SceneObject& o = make_object("fog");
    // The object is off while the fields are filled in, so on_enable() first runs with the test's
    // values and not with the defaults.
    o.set_active(false);
    auto& f = o.add_component<fog>();
    f.m_color = engine::Color{0.1f, 0.2f, 0.3f, 1};
    f.m_ambient = engine::Color{0.4f, 0.5f, 0.6f, 1};
    f.m_dis = {5, 25};
    o.set_active(true);
    EXPECT_EQ(scene.fog_color, f.m_color);
    EXPECT_EQ(scene.ambient_light, f.m_ambient);
    EXPECT_FLOAT_EQ(scene.fog_start_distance, 5);
    EXPECT_FLOAT_EQ(scene.fog_end_distance, 25);
    EXPECT_FALSE(scene.fog);
    EXPECT_EQ(scene.fog_mode, int(engine::FogMode::exponential));
    // Overwriting the distance shows that the second enable writes the settings again.
    scene.fog_start_distance = 1;
    o.set_active(false);
    o.set_active(true);
    EXPECT_FLOAT_EQ(scene.fog_start_distance, 5);
}

TEST_F(SceneEffects, TheLightDriftsBetweenItsGoalsAndStopsChoosingWhenSwitchedOff) {
    engine::SceneObject& o = make_object("light");
    o.transform().set_position({0, 3, 4});
    auto& mover = o.add_component<LightMover>();
    // The first step runs start(), which picks the first goal; before that lerper is 0 and would
    // fail the range check below.
    step();
    // Both seeds lie outside the goal range on the far side, so the first sample replaces them.
    float lowest = 1, highest = 0;
    std::set<float> goals;
    for (int i = 0; i < 400; ++i) {
        step();
        goals.insert(mover.lerper);
        const float x = o.transform().position().x;
        // The light starts at x 0, outside the range, so the first two seconds are left out while
        // it travels in.
        if (i > 100) {
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        EXPECT_EQ(o.transform().position().y, 3);
        EXPECT_EQ(o.transform().position().z, 4);
    }
    for (float g : goals) {
        EXPECT_GE(g, 0.5f);
        EXPECT_LE(g, 0.84f);
    }
    // The 400 frames hold about ten choices, but the goals are whole hundredths and may repeat, so
    // the set is only asked for more than five.
    EXPECT_GT(goals.size(), 5u);  // a new goal every 0.8 s over 8 s
    EXPECT_GE(lowest, 0.5f);
    EXPECT_LE(highest, 0.84f);
    EXPECT_GT(highest - lowest, 0.05f);
    // Switching the object off ends the task, and start() does not run a second time. update()
    // does resume, so the light still moves towards the goal it had.
    o.set_active(false);
    o.set_active(true);
    const float kept = mover.lerper;
    // Three seconds is ten times smoothTime, enough to come within 0.001 of the goal.
    advance_seconds(3);
    EXPECT_EQ(mover.lerper, kept);  // the task ended for good; the light settles on its last goal
    EXPECT_NEAR(o.transform().position().x, kept, 1e-3f);
}

TEST_F(SceneEffects, TheTextureScrollsWithoutWrappingOnlyWhileShown) {
    engine::SceneObject& o = make_object("belt");
    auto& renderer = o.add_component<engine::MeshRenderer>();
    auto& flow = o.add_component<SlotSpeedFlow>();
    flow.uvAnim = {0.5f, 10};
    advance_seconds(1);
    EXPECT_NEAR(flow.uvCurrent.x, 0.5f, 1e-3f);
    EXPECT_NEAR(flow.uvCurrent.y, 10.0f, 1e-3f);  // never wrapped
    EXPECT_EQ(renderer.material().texture_offset("_MainTex"), flow.uvCurrent);
    o.set_active(false);
    // This hidden second must add nothing. The single frame after it adds 10 x 0.02, which gives
    // 10.2 and not 20.2.
    advance_seconds(1);
    o.set_active(true);
    step();
    EXPECT_NEAR(flow.uvCurrent.y, 10.2f, 1e-3f);
    // The property name is read in every update, so a change takes effect in the next frame.
    flow.tex = "_lips";
    step();
    EXPECT_EQ(renderer.material().texture_offset("_lips"), flow.uvCurrent);
}

TEST_F(SceneEffects, AnObjectIsShownAndHiddenWithAnother) {
    engine::SceneObject& other = make_object("other");
    other.set_active(false);
    engine::SceneObject& o = make_object("self");
    // The object must be off while obj is assigned; otherwise on_enable() would run with an empty
    // reference and show nothing.
    o.set_active(false);
    o.add_component<ShowGameObjectPlugins>().obj = other.ref();
    o.set_active(true);
    EXPECT_TRUE(other.active_self());
    o.set_active(false);
    EXPECT_FALSE(other.active_self());
    make_object("alone").add_component<ShowGameObjectPlugins>();  // nothing to show: nothing happens
    step();
}

TEST_F(SceneEffects, BlinkingShowsAndHidesEveryHalfSecondEvenWhileHidden) {
    engine::SceneObject& o = make_object("blinker");
    o.add_component<Blinking>();
    // This step runs start(), which sets the first flip half a second later.
    step();
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        advance_seconds(0.5);
        shown.push_back(o.active_self());
    }
    // The second entry can be true only if the repeating call goes on while its own object is
    // inactive.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
}

TEST_F(SceneEffects, BreathingRocksAboutTheRightAxisAndComesBackEachPeriod) {
    engine::SceneObject& o = make_object("breather");
    o.transform().set_position({1, 2, 3});
    o.add_component<Breathe>();
    step();
    const engine::Quat start = o.transform().rotation();
    float widest = 0;
    for (int i = 0; i < 200; ++i) {  // one 4 s period
        step();
        widest = std::max(widest, engine::angle(start, o.transform().rotation()));
        // The turn is about the object's own position, so the position must stay exactly equal.
        EXPECT_EQ(o.transform().position(), (engine::Vec3{1, 2, 3}));
    }
    // The turn steps average 0.005 over the 100 frames in which they keep one sign, so the whole
    // swing is about 0.5. Seen from any starting phase, the widest angle is between 0.25 and 0.5.
    EXPECT_GT(widest, 0.2f);
    EXPECT_LT(widest, 0.6f);
    // The allowance equals two of the largest turn steps of 0.01.
    EXPECT_LT(engine::angle(start, o.transform().rotation()), 0.02f);
}

TEST_F(SceneEffects, AFallenObjectIsBackHomeWithoutVelocityInTheSameStep) {
    engine::SceneObject& o = make_object("ball");
    o.transform().set_position({0, 2, 0});
    o.transform().set_euler_angles({0, 30, 0});
    o.add_component<engine::SphereCollider>();
    auto& body = o.add_component<engine::Rigidbody>();
    auto& reset = o.add_component<Y_PosReset>();
    step();
    // The ball gets a spin here so that the last check has one to find after the resets.
    body.set_angular_velocity({0, 90, 0});
    bool came_back = false;
    for (int i = 0; i < 200 && !came_back; ++i) {
        step();
        const float y = o.transform().position().y;
        EXPECT_GE(y, reset.ReSetY - 0.5f);  // never far below before it is put back
        // The ball is still near its starting height of 2 in the first frames, which would pass
        // for a return, so those rounds do not count.
        came_back = i > 5 && y > 1.9f;
    }
    EXPECT_TRUE(came_back);
    // The rest calls FallReset() directly, with no physics step before the checks, so position and
    // velocity can be compared exactly.
    reset.transform().set_position({0, -1, 0});
    body.set_velocity({0, -5, 0});
    reset.FallReset();
    EXPECT_EQ(o.transform().position(), (engine::Vec3{0, 2, 0}));
    EXPECT_EQ(body.velocity(), engine::Vec3(0.0f));
    EXPECT_NE(body.angular_velocity(), engine::Vec3(0.0f));  // its spin stays
}

class BallTap : public test_hub::HubTest {
  protected:
    // Stands in for a callback target: the tap component is given this component and the method
    // name Hit, and the counter records each run.
    struct Counter : engine::Behaviour {
        static constexpr const char* component_type_name = "TapCounter";
        static void describe_methods(engine::Methods& m) { m.add("Hit", &Counter::hit); }
        void hit() { ++hits; }
        int hits = 0;
    };
    BallTap() {
        engine::ComponentRegistry::add<Counter>();
        engine::SceneObject& cam = make_object("camera");
        // The tag lets Camera::main() find this camera, which on_screen() relies on.
        cam.set_tag("MainCamera");
        cam.transform().set_position({0, 0, -10});
        cam.add_component<engine::Camera>();
        engine::SceneObject& ball = make_object("ball");
        ball.add_component<engine::SphereCollider>();
        engine::SceneObject& crate = make_object("crate");
        // The crate stands off to the side so that a tap on it cannot also meet the ball at the
        // origin.
        crate.transform().set_position({3, 0, 0});
        crate.add_component<engine::BoxCollider>();
        counter = &make_object("counter").add_component<Counter>();
        tap = &make_object("tap").add_component<OnMouseCilick>();
        tap->m_DelegateTarget = engine::Ref<engine::Component>(counter);
        tap->m_MethodName = "Hit";
        step();
    }
    // Projecting through the camera keeps the tests free of fixed pixel positions and of the
    // window size.
    engine::Vec2 on_screen(engine::Vec3 world) {
        const engine::Vec3 p = engine::Camera::main()->world_to_screen_point(world);
        return {p.x, p.y};
    }
    void lift_finger_at(engine::Vec3 world) {
        // The touch begins and ends in separate frames, as a real tap would.
        engine::input().queue_touch(1, on_screen(world), engine::TouchPhase::began);
        step();
        engine::input().queue_touch(1, on_screen(world), engine::TouchPhase::ended);
        step(2);  // listed as ended in its last frame, gone in the next
    }
    Counter* counter = nullptr;
    OnMouseCilick* tap = nullptr;
};

TEST_F(BallTap, ALiftedFingerOrAMouseReleaseOnTheBallRunsTheCallbackOnce) {
    lift_finger_at({0, 0, 0});
    EXPECT_EQ(counter->hits, 1);
    EXPECT_TRUE(log().contains("tapped ball"));
    // Idle frames after the tap show that one lift does not run the callback again.
    step(3);
    EXPECT_EQ(counter->hits, 1);
    engine::input().queue_click(on_screen({0, 0, 0}));
    step(2);
    EXPECT_EQ(counter->hits, 2);
}

TEST_F(BallTap, ATapOnAnythingElseRunsNothing) {
    lift_finger_at({3, 0, 0});
    engine::input().queue_click(on_screen({-3, 0, 0}));  // nothing there
    step(2);
    EXPECT_EQ(counter->hits, 0);
    // The log line shows that the tap did reach the crate, so the zero above does not come from a
    // missed aim.
    EXPECT_TRUE(log().contains("tapped crate"));
}

TEST_F(BallTap, InTheWindowsEditorAHeldButtonRunsEveryFrame) {
    engine::device().set_platform(engine::Platform::WindowsEditor);
    engine::input().queue_mouse_move(on_screen({0, 0, 0}));
    engine::input().queue_mouse_button(0, true);
    // Four frames with the button held give four runs, where other tests get one for a whole
    // click.
    step(4);
    EXPECT_EQ(counter->hits, 4);
    engine::input().queue_mouse_button(0, false);
    step(2);
    EXPECT_EQ(counter->hits, 4);
}

// The sprays are found by name in the first step, so the constructor leaves that step to each
// test, which can first change or remove something.
class Ripples : public test_hub::HubTest {
  protected:
    Ripples() {
        engine::SceneObject& water = make_object("water");
        water.set_layer(engine::name_to_layer("Water"));
        // A box 0.1 high centred on y 0 has its surface at 0.05; with yUp at 0.02 the ripples
        // belong at 0.07.
        water.transform().set_local_scale({20, 0.1f, 20});
        water.add_component<engine::BoxCollider>();
        walker = &make_object("walker");
        walker->transform().set_position({0, 0.5f, 0});
        stand = make_spray(WaterWaveSystem::kStandSprayName);
        move = make_spray(WaterWaveSystem::kMoveSprayName);
        waves = &make_object("waves").add_component<WaterWaveSystem>();
        waves->RayStart = walker->ref();
        waves->yUp = 0.02f;
    }
    engine::ParticleSystem* make_spray(const char* name) {
        auto& ps = make_object(name).add_component<engine::ParticleSystem>();
        // The spray neither plays by itself nor emits over time, so each particle counted was
        // asked for by the wave system. With no start speed it stays where it was placed.
        ps.play_on_awake = false;
        ps.rate_over_time = 0;
        ps.start_speed = 0;
        ps.simulation_space = int(engine::SimulationSpace::world);
        return &ps;
    }
    engine::SceneObject* walker = nullptr;
    engine::ParticleSystem* stand = nullptr;
    engine::ParticleSystem* move = nullptr;
    WaterWaveSystem* waves = nullptr;
};

TEST_F(Ripples, StandingMakesARippleEveryOneAndAHalfSecondsOnTheWater) {
    step();
    ASSERT_EQ(waves->StandRings.get(), stand);
    ASSERT_EQ(waves->WalkRings.get(), move);
    EXPECT_EQ(stand->particle_count(), 1u);  // the first cool-down runs out at once
    const engine::Particle p = stand->particles().front();
    EXPECT_NEAR(p.position.y, 0.05f + 0.02f, 1e-3f);
    // The pace is 1.5 s: 1.4 s is still too early for a second ripple, and 1.6 s is past it.
    advance_seconds(1.4);
    EXPECT_EQ(stand->particle_count(), 1u);
    advance_seconds(0.2);
    EXPECT_EQ(stand->particle_count(), 2u);
    EXPECT_EQ(move->particle_count(), 0u);
}

TEST_F(Ripples, WalkingMakesThemFiveTimesAsOftenAndACrawlCountsAsStanding) {
    struct Case {
        float per_frame;
        bool walking;
    };
    // At 50 frames a second the walk covers 2.5 units and the crawl 0.25, and both stay on the
    // 20-unit water.
    for (const Case& c : {Case{0.05f, true}, Case{0.005f, false}}) {
        SCOPED_TRACE(c.per_frame);
        // Both sprays are emptied so that each case counts only its own ripples.
        stand->clear();
        move->clear();
        for (int i = 0; i < 50; ++i) {  // 1 s
            walker->transform().set_position(walker->transform().position() +
                                             engine::Vec3{c.per_frame, 0, 0});
            step();
        }
        EXPECT_EQ(waves->m_bMoving, c.walking);
        EXPECT_GE((c.walking ? move : stand)->particle_count(), c.walking ? 3u : 0u);
        EXPECT_EQ((c.walking ? stand : move)->particle_count(), 0u);
    }
}

TEST_F(Ripples, AWalkWithNoWalkingPaceRipplesAtTheStandingPace) {
    // A walking pace of zero must fall back to the standing one and not emit in every frame.
    waves->fMovingWavingTime = 0;
    for (int i = 0; i < 50; ++i) {  // 1 s of walking
        walker->transform().set_position(walker->transform().position() + engine::Vec3{0.05f, 0, 0});
        step();
    }
    EXPECT_TRUE(waves->m_bMoving);
    EXPECT_EQ(move->particle_count(), 1u);  // the first at once, the next only after 1.5 s
}

TEST_F(Ripples, NoStandingSprayStopsTheRipplesForGood) {
    // The spray has to go before the first step, while the wave system has not yet looked for it.
    engine::destroy_now(&stand->object());
    step();
    // The wave system drops its walker when a spray is missing, and this empty reference is what
    // the test can see of the stop.
    EXPECT_FALSE(waves->RayStart);
    // A spray of the right name that turns up later must not start the ripples again.
    make_spray(WaterWaveSystem::kStandSprayName);
    step(100);
    EXPECT_EQ(move->particle_count(), 0u);
}

TEST_F(SceneEffects, TheProbeRendersEveryFrameAndSaysOnceThatNothingIsDrawnHeadless) {
    engine::SceneObject& o = make_object("probe");
    auto& probe = o.add_component<engine::ReflectionProbe>();
    // Probe looks for the reflection probe on its own object in awake(), so the reflection probe
    // is added first.
    o.add_component<Probe>();
    step(10);
    EXPECT_EQ(probe.render_count(), 10u);
    EXPECT_EQ(log().count("nothing is drawn without a window"), 1u);
    EXPECT_EQ(probe.face(3)->width(), 128);
    // Only the reflection probe is disabled. The Probe component goes on calling it, and the count
    // must still stand at 10.
    probe.set_enabled(false);
    step(5);
    EXPECT_EQ(probe.render_count(), 10u);
}

}  // namespace
