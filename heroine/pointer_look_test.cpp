// The pointer's look marker and the mouse follower.

#include <gtest/gtest.h>

#include "engine/anim/look_at_ik.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/heroine_components.h"
#include "heroine/pointer_look.h"
#include "heroine/test_heroine.h"

namespace {

class PointerLookTest : public test_heroine::HeroineTest {
  protected:
    // The component types are registered in the constructor, before any test body adds one.
    PointerLookTest() { register_heroine_components(); }
    // The move and the press are queued together, so the one step sees the button down at the new
    // place. Nothing releases it afterwards.
    void press(engine::Vec2 at) {
        engine::input().queue_mouse_move(at);
        engine::input().queue_mouse_button(0, true);
        step();
    }
    // Queues no button event, so a button held by press() stays held during the move.
    void drag_to(engine::Vec2 at) {
        engine::input().queue_mouse_move(at);
        step();
    }
};

TEST_F(PointerLookTest, TheMarkerGoesWhereThePointerRayMeetsTheScene) {
    engine::SceneObject& cam = make_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.add_component<engine::Camera>();
    // With the camera at (0, 1, -5), the ray through the screen's centre runs along z at x = 0, y
    // = 1.
    cam.transform().set_position({0, 1, -5});
    engine::SceneObject& wall = make_object("wall");
    // The wall is 0.1 thick around z = 0, so the ray meets its near face at z = -0.05.
    wall.add_component<engine::BoxCollider>().set_size({10, 10, 0.1f});
    engine::SceneObject& root = make_object("room");
    // The room's offset tells local from world space: a hit at world x = 0 is -1 in the room's
    // space, as checked below.
    root.transform().set_position({1, 0, 0});
    engine::SceneObject& marker = make_object("girl_target", &root);
    auto& eyes = make_object("eyes").add_component<eye_mode>();
    eyes.m_root = &root;
    eyes.m_point = &marker;
    step();

    const engine::Vec2 centre(engine::device().screen_width() / 2.0f,
                              engine::device().screen_height() / 2.0f);
    engine::input().queue_mouse_move(centre);
    step();
    EXPECT_EQ(marker.transform().local_position(), engine::Vec3(0));  // not held: stays

    press(centre);
    EXPECT_NEAR(marker.transform().position().z, -0.05f, 1e-3f);
    EXPECT_NEAR(marker.transform().local_position().x, -1, 1e-3f);
    EXPECT_NEAR(marker.transform().position().y, 1, 1e-3f);

    const engine::Vec3 held = marker.transform().position();
    // The button is still down, so the next update gets as far as its raycast, which now has no
    // wall to hit.
    wall.set_active(false);
    drag_to({0, 0});
    EXPECT_EQ(marker.transform().position(), held);  // no hit: the last one stays
}

TEST_F(PointerLookTest, TheFollowerFacesTheMousePointOffsetAndPushedBack) {
    engine::SceneObject& cam = make_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.add_component<engine::Camera>();
    engine::SceneObject& head = make_object("head");
    head.add_component<LookAt>();
    engine::input().queue_mouse_move(
        {engine::device().screen_width() / 2.0f, engine::device().screen_height() / 2.0f});
    step(2);
    // The mouse at the screen's centre is (0, 0, 10) in front of the camera.
    const engine::Vec3 expected = engine::normalize(engine::Vec3(30, -10, 60));
    EXPECT_LT(engine::angle(head.transform().forward(), expected), 0.1f);
}

}  // namespace
