// The demo controllers as a player drives them: the toy dragged on its plane and let go, the body
// walked by the keyboard, the body map chosen by its buttons, a stroke drawn with the pointer, and the
// slot machine's help.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/device/device.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/imgui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "extras/demos/BearControl.h"
#include "extras/demos/BodyController.h"
#include "extras/demos/MapChanger.h"
#include "extras/demos/SlotM_DemoGUI.h"
#include "extras/demos/tes.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A camera four units in front of the origin, looking at it along -z.
engine::Camera& main_camera(engine::testing::EngineTest&, engine::SceneObject& o) {
    // A yaw of 180 turns the forward axis from +z to -z, so from z = 4 the camera looks back at
    // the origin, half a unit above the ground.
    o.transform().set_position({0, 0.5f, 4});
    o.transform().set_euler_angles({0, 180, 0});
    auto& camera = o.add_component<engine::Camera>();
    o.set_tag("MainCamera");
    return camera;
}

// Goes through Camera::main(), so a test must have called main_camera() before it points at
// anything. The depth in s.z is dropped, as a pointer has only two coordinates.
Vec2 on_screen(Vec3 world) {
    const Vec3 s = engine::Camera::main()->world_to_screen_point(world);
    return {s.x, s.y};
}

class BearTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        main_camera(*this, make_object("camera"));
        // The drag plane: a tall thin trigger through the origin, facing the camera.
        engine::SceneObject& plane = make_object("plane");
        // At 20 units wide and high the plane reaches 10 units each way, so pointer targets as low
        // as y = -3 still lie on it. It is only 0.05 thick, so the capsule with its radius of 0.2
        // stands out in front of it and a ray at the toy meets the toy first.
        plane.transform().set_local_scale({20, 20, 0.05f});
        plane.add_component<engine::BoxCollider>().set_trigger(true);
        engine::SceneObject& floor = make_object("floor");
        floor.transform().set_position({0, -0.5f, 0});
        floor.transform().set_local_scale({20, 1, 4});
        floor.add_component<engine::BoxCollider>();
        engine::SceneObject& toy = make_object("bear");
        toy.transform().set_position({0, 0, 0});
        body = &toy.add_component<engine::Rigidbody>();
        auto& capsule = toy.add_component<engine::CapsuleCollider>();
        capsule.set_radius(0.2f);
        capsule.set_height(0.8f);
        // The capsule's lower end is at 0.42 - 0.8 / 2 = 0.02 above the toy's origin. A toy at
        // rest therefore sits very near y = 0, which is what the landing check expects within
        // 0.05.
        capsule.set_center({0, 0.42f, 0});
        bear = &toy.add_component<BearControl>();
        bear->bearCollider = engine::Ref<engine::CapsuleCollider>(&capsule);
        bear->planeCollider = engine::Ref<engine::Collider>(plane.get_component<engine::BoxCollider>());
        // A few frames let the toy settle on the floor before a test measures or grabs it.
        step(5);
    }
    Vec3 toy() const { return bear->transform().position(); }
    void point(Vec3 world) { engine::input().queue_mouse_move(on_screen(world)); }
    // The press aims at a height of 0.4, close to the middle of the capsule at 0.42. The move is
    // queued ahead of the button so that the press already finds the pointer on the toy. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void grab() {
        point({0, 0.4f, 0});
        engine::input().queue_mouse_button(0, true);
        step();
        ASSERT_TRUE(bear->cached);
        ASSERT_FALSE(body->use_gravity());
    }
    void let_go() {
        engine::input().queue_mouse_button(0, false);
        step();
    }
    engine::Rigidbody* body = nullptr;
    BearControl* bear = nullptr;
};

TEST_F(BearTest, LetGoItKeepsItsLastDraggedStepOnTopOfGravityUntilItLands) {
    grab();
    // A flick: the pointer sweeps a tenth of a unit a frame and lets go on the way. (The physics step
    // comes before the frame's input, so each step follows the pointer of the frame before.)
    for (int i = 1; i <= 5; ++i) {
        point({0.1f * float(i), 1.0f, 0});
        step();
    }
    // The toy is one frame behind: the fifth step followed the pointer of the fourth, at x = 0.4,
    // although the pointer already stands at 0.5.
    EXPECT_NEAR(toy().x, 0.4f, 0.01f);
    EXPECT_NEAR(toy().y, 1.0f, 0.01f);
    // The release frame first drags the toy on to the earlier pointer at 0.5, so its last step is
    // 0.5 - 0.4 = 0.1. The move to 0.6 queued here is never followed.
    point({0.6f, 1.0f, 0});
    let_go();
    EXPECT_FALSE(bear->cached);
    EXPECT_TRUE(body->use_gravity());
    const Vec3 carried = bear->v;
    EXPECT_NEAR(carried.x, 0.1f, 0.01f) << "the last dragged step";
    const float at_release = toy().x;
    step(5);
    // v is a distance per frame and not per second, so five frames at 0.1 carry the toy about 0.5
    // further.
    EXPECT_NEAR(toy().x - at_release, 5 * carried.x, 0.02f) << "it flies on by that step";
    EXPECT_LT(toy().y, 1.0f) << "and falls";
    step(150);
    EXPECT_EQ(bear->v, Vec3(0.0f)) << "landing stops it";
    EXPECT_NEAR(toy().y, 0.0f, 0.05f);
    // The second reading, 20 frames later, shows that the toy really rests and does not creep
    // along the floor.
    const float rest = toy().x;
    step(20);
    EXPECT_NEAR(toy().x, rest, 0.01f);
}

TEST_F(BearTest, DroppedAtRestItFallsStraightDown) {
    grab();
    point({0.3f, 1.2f, 0});
    // Five frames with the pointer held still let the toy catch up and stay there, so its last
    // dragged step is exactly zero and nothing carries it sideways after the release.
    step(5);
    let_go();
    EXPECT_EQ(bear->v, Vec3(0.0f));
    const Vec3 dropped = toy();
    step(10);
    EXPECT_NEAR(toy().x, dropped.x, 1e-3f);
    EXPECT_NEAR(toy().z, dropped.z, 1e-3f);
    EXPECT_LT(toy().y, dropped.y - 0.1f);
}

TEST_F(BearTest, TheDraggedToyNeverGoesBelowItsLowestHeight) {
    grab();
    point({0.2f, -3.0f, 0});  // far below the floor on the plane
    step(3);
    // The two bounds belong together: the toy did follow the pointer below its resting height, but
    // it was held at lowest instead of going on to -3.
    EXPECT_GE(toy().y, BearControl::lowest - 1e-4f);
    EXPECT_LT(toy().y, 0.0f);
}

TEST_F(BearTest, APressBesideTheToyTakesNothing) {
    // Two units to the side is far outside the capsule's radius of 0.2 but still on the drag
    // plane, so a hit on the plane alone must not start a drag.
    point({2.0f, 0.4f, 0});
    engine::input().queue_mouse_button(0, true);
    step(3);
    EXPECT_FALSE(bear->cached);
    EXPECT_TRUE(body->use_gravity());
}

// Fixture for the walker: one object carries the animator, the rigid body and the controller, and
// a separate wind object is handed to the controller. There is no floor, so the body falls as soon
// as gravity is on.
class BodyTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        engine::SceneObject& o = make_object("walker");
        animator = &o.add_component<engine::Animator>();
        animator->set_controller(engine::Resources::load<engine::AnimatorController>("anim/demos/body"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // animator's states without checking for the controller again.
        ASSERT_NE(animator->controller(), nullptr);
        rig = &o.add_component<engine::Rigidbody>();
        // Gravity starts off so that a body nobody moves stays exactly at the origin. Walking
        // switches it on, which the tests use to tell whether the body has walked.
        rig->set_use_gravity(false);
        wind = &make_object("wind");
        body = &o.add_component<BodyController>();
        body->windObj = engine::Ref<engine::SceneObject>(wind);
        step();
    }
    // Keys stay down until a second call with down = false, and either change shows only after the
    // next step().
    void hold(std::initializer_list<const char*> keys, bool down) {
        for (const char* k : keys) engine::input().queue_key(k, down);
    }
    engine::Animator* animator = nullptr;
    engine::Rigidbody* rig = nullptr;
    engine::SceneObject* wind = nullptr;
    BodyController* body = nullptr;
};

TEST_F(BodyTest, ItWalksTowardWhereTheKeysPointAndCarriesTheWind) {
    struct Case {
        std::initializer_list<const char*> keys;
        float yaw;  // wrapped into [0, 360)
        Vec3 way;
    };
    // The diagonal has to be a unit vector (0.5 + 0.5 = 1) like the other ways, so that the dot
    // product below is the distance covered in that direction.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{"w"}, 0, {0, 0, 1}},    {{"d"}, 90, {1, 0, 0}},           {{"s"}, 180, {0, 0, -1}},
        {{"a"}, 270, {-1, 0, 0}}, {{"up", "right"}, 45, {d, 0, d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.keys.begin());
        // All cases share one body, so whatever the last one left has to go: its position, its
        // falling speed, its heading and the wind's offset.
        body->transform().set_position(Vec3(0.0f));
        rig->set_velocity(Vec3(0.0f));
        body->transform().set_rotation(engine::quat_identity);
        wind->transform().set_position(Vec3(0.0f));
        hold(c.keys, true);
        step(100);  // two seconds: turned round by then
        hold(c.keys, false);
        step();
        EXPECT_NEAR(body->transform().euler_angles().y, c.yaw, 1.0f);
        const Vec3 moved = body->transform().position();
        // This is a lower bound and not an exact distance, because the body is still turning
        // during the first part of the walk.
        EXPECT_GT(engine::dot(moved, c.way), 0.5f * body->MoveSpeed);
        // It fell while it walked (gravity on, no floor here); the wind moves only with its steps.
        const Vec3 flat = wind->transform().position() - Vec3(moved.x, 0, moved.z);
        EXPECT_NEAR(glm::length(flat), 0.0f, 1e-3f);
        EXPECT_TRUE(rig->use_gravity());
        EXPECT_FLOAT_EQ(animator->get_float("Speed"), 0.0f);
    }
}

TEST_F(BodyTest, StandingStillItNeitherMovesNorTurnsButSaysSpeedZero) {
    hold({"a", "d"}, true);  // left and right cancel out
    step(20);
    EXPECT_EQ(body->transform().position(), Vec3(0.0f));
    EXPECT_NEAR(body->transform().euler_angles().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(animator->get_float("Speed"), 0.0f);
    // Gravity still off shows that cancelled keys never counted as walking. Once "a" is let go,
    // "d" alone is held and a single frame brings Speed to 1.
    EXPECT_FALSE(rig->use_gravity());
    hold({"a"}, false);
    step();
    EXPECT_FLOAT_EQ(animator->get_float("Speed"), 1.0f);
}

TEST_F(BodyTest, NumberKeysPlayAnActionOnceAndJumpFollowsSpace) {
    engine::input().queue_key_tap("1");
    step();
    // One frame after the tap the number is still in Action; ten frames later the state has been
    // entered and the number is cleared. The wait of 200 frames, four seconds, then gives Wave
    // time to end.
    EXPECT_EQ(animator->get_int("Action"), 1);
    step(10);
    EXPECT_EQ(animator->current_state().name, "Wave");
    EXPECT_EQ(animator->get_int("Action"), 0) << "back to 0 once the action plays";
    step(200);
    EXPECT_EQ(animator->current_state().name, "Idle") << "and it ends";
    engine::input().queue_key_tap("2");
    step(10);
    EXPECT_EQ(animator->current_state().name, "Bow");

    engine::input().queue_key("space", true);
    step();
    EXPECT_TRUE(animator->get_bool("Jump"));
    engine::input().queue_key("space", false);
    step();
    EXPECT_FALSE(animator->get_bool("Jump"));
}

TEST_F(BodyTest, QAndETurnTheWindADegreeAFrame) {
    engine::input().queue_key("q", true);
    step(30);
    // The frame after the release adds no 31st degree. From 30, ten frames of "e" turn the wind
    // back to 30 - 10 = 20.
    engine::input().queue_key("q", false);
    step();
    EXPECT_NEAR(wind->transform().euler_angles().y, 30, 0.1f);
    engine::input().queue_key("e", true);
    step(10);
    EXPECT_NEAR(wind->transform().euler_angles().y, 20, 0.1f);
}

// Adds nothing to EngineTest; it gives the tests of the on-screen controls a suite name of their
// own.
class DemoGuiTest : public engine::testing::EngineTest {};

TEST(MapChangerSize, ButtonsGrowWithTheScreenUpTo256Pixels) {
    // Below the cap the side is 2/15 of the height: 720 gives 96 and 1080 gives 144. At 1920 it
    // reaches 256 exactly, and 2400 would give 320 but is held at 256.
    const std::pair<int, float> cases[] = {{720, 96}, {1080, 144}, {1920, 256}, {2400, 256}};
    for (const auto& [height, side] : cases) EXPECT_FLOAT_EQ(MapChanger::button_side(height), side) << height;
}

TEST_F(DemoGuiTest, MapChangerGivesTheMaterialTheChosenButtonsTexture) {
    auto material = engine::Resources::load<engine::Material>("materials/demo_map_body");
    ASSERT_NE(material, nullptr);
    // The component finds this same material through its path, so a texture left on it would
    // outlast the test. It is cleared here for a known start and again at the end.
    material->set_texture(MapChanger::map_property, nullptr);
    auto& maps = make_object("maps").add_component<MapChanger>();
    // texes has one entry more than mattexes because the frame comes first, so the hearts are
    // texes[4] but mattexes[3].
    maps.texes = {"textures/demos/map_frame", "textures/demos/map_dots", "textures/demos/map_stripes",
                  "textures/demos/map_checks", "textures/demos/map_hearts"};
    maps.mattexes = {"textures/demos/map_dots", "textures/demos/map_stripes", "textures/demos/map_checks",
                     "textures/demos/map_hearts"};
    maps.targetmat = "materials/demo_map_body";
    step(2);
    EXPECT_EQ(material->get_texture(MapChanger::map_property), nullptr) << "its own texture until a press";
    const int h = engine::device().screen_height();
    const float w = MapChanger::button_side(h);
    // Button i has its top at w + 1.5w * i, measured downwards, while the mouse's y grows upwards,
    // hence the subtraction from h. With h = 1080 and w = 144 the fourth button (i = 3) starts at
    // 792, its middle is at 864, and the click goes to y = 216.
    engine::input().queue_click({1.25f * w, float(h) - (w + 1.5f * w * 3 + 0.5f * w)});  // the fourth
    step(2);
    EXPECT_EQ(maps.selected, 3);
    EXPECT_EQ(maps.oldselected, 3);
    EXPECT_EQ(material->get_texture(MapChanger::map_property),
              engine::Resources::load<engine::Texture>("textures/demos/map_hearts"));
    // The frame is drawn over the chosen button, a quarter larger.
    const auto& list = engine::gui().draw_list();
    const auto frame = std::find_if(list.begin(), list.end(), [](const engine::GuiDrawCommand& c) {
        return c.kind == engine::GuiDrawCommand::Kind::picture;
    });
    ASSERT_NE(frame, list.end());
    EXPECT_FLOAT_EQ(frame->rect.width, 1.25f * w);
    // The extra quarter is shared by both sides, so the frame starts an eighth of w above the
    // button: with w = 144 that is 792 - 18 = 774, at a width of 180.
    EXPECT_FLOAT_EQ(frame->rect.y, w + 1.5f * w * 3 - 0.125f * w);
    material->set_texture(MapChanger::map_property, nullptr);
}

// Fixture for the pen. Its camera has no tag and reaches the pen only through myCamera; the step
// at the end of SetUp lets start() find the LineRenderer before any input comes.
class PenTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        engine::SceneObject& cam = make_object("camera");
        camera = &cam.add_component<engine::Camera>();
        engine::SceneObject& o = make_object("pen");
        line = &o.add_component<engine::LineRenderer>();
        pen = &o.add_component<tes>();
        pen->myCamera = engine::Ref<engine::Camera>(camera);
        step();
    }
    // Uses the same depth of 1 as tes::update(), so the points of a stroke can be compared with it
    // directly.
    Vec3 at(Vec2 screen) const { return camera->screen_to_world_point({screen.x, screen.y, 1}); }
    engine::Camera* camera = nullptr;
    engine::LineRenderer* line = nullptr;
    tes* pen = nullptr;
};

TEST_F(PenTest, AStrokeGetsAPointEveryFifthOfASecondAndItsEnds) {
    const Vec2 from{100, 100}, to{500, 300};
    engine::input().queue_mouse_move(from);
    engine::input().queue_mouse_button(0, true);
    step();
    EXPECT_EQ(line->position_count(), 1);
    EXPECT_EQ(line->num_corner_vertices, 5);
    engine::input().queue_mouse_move(to);
    step(55);  // 1.12 s held in all: the waits of 0.2 s run out five times
    engine::input().queue_mouse_button(0, false);
    step();
    // One point from the press, five from the timer and one from the release make seven, so index
    // 6 is the end of the stroke.
    ASSERT_EQ(line->position_count(), 7);
    EXPECT_NEAR(engine::distance(line->position(0), at(from)), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::distance(line->position(6), at(to)), 0.0f, 1e-4f);
    EXPECT_EQ(pen->count, 0);
    EXPECT_NEAR(engine::distance(pen->pos1, at(from)), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::distance(pen->pos2, at(to)), 0.0f, 1e-4f);
}

TEST_F(PenTest, TheWaitLeftFromTheLastStrokeIsNotReset) {
    engine::input().queue_mouse_button(0, true);
    step(5);  // 0.1 s of the wait used
    engine::input().queue_mouse_button(0, false);
    step();
    // The release frame does not count down, since the button is no longer held: 0.2 - 5 * 0.02
    // leaves 0.1.
    EXPECT_NEAR(pen->time, 0.1f, 1e-4f);
    engine::input().queue_mouse_button(0, true);
    // Three frames bring the remaining 0.1 down to 0.04, and the next three run it out with a
    // frame to spare for rounding.
    step(3);
    EXPECT_EQ(line->position_count(), 1) << "not yet";
    step(3);
    EXPECT_EQ(line->position_count(), 2) << "the old wait ran out after a tenth of a second";
}

TEST_F(DemoGuiTest, SlotHelpIsAFixedLabelTopLeft) {
    make_object("help").add_component<SlotM_DemoGUI>();
    step();
    const auto& list = engine::gui().draw_list();
    // Exactly one command means the help draws its label and nothing else, such as a box behind
    // it.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, engine::GuiDrawCommand::Kind::label);
    EXPECT_EQ(list[0].text, " - Press ' Q ' to Start \n - ' E ' to Stop \n - ' Mouse ' to orbit camera");
    EXPECT_FLOAT_EQ(list[0].rect.x, 20);
    EXPECT_FLOAT_EQ(list[0].rect.width, 200);
}

}  // namespace
