// The heroine in motion in the window: a wave the bus asks for swings her arm, and holding the pointer
// to one side of the room turns her head and eyes that way. Runs on a virtual display of its own and
// skips where Xvfb cannot start.

#include <algorithm>

#include "app/window_tests/game_window_test.h"
#include "engine/anim/look_at_ik.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"

namespace {

class MotionWindowTest : public GameWindowTest {
  protected:
    // The bone's place on the screen, in pixels with the top row first.
    engine::Vec2 on_screen(const engine::SceneObject& bone, const engine::Image& shot) {
        const auto* camera = find("camera_root/Main Camera/Camera")->get_component<engine::Camera>();
        const engine::Vec2 s = engine::testing::screen_to_capture(
            shot, engine::Vec2(camera->world_to_screen_point(bone.transform().position())));
        return {s.x, float(shot.height() - 1) - s.y};
    }
};

TEST_F(MotionWindowTest, AWaveSwingsHerArmAndAHeldPointerTurnsHerHead) {
    open_scene("roomyj");
    set_aside_heroine_choice();
    frames(60);
    unit* girl = unit::heroine();
    ASSERT_NE(girl, nullptr);
    const engine::SceneObject* hand = girl->get_bone("Bip01 R Hand");
    ASSERT_NE(hand, nullptr);

    // The wave swings her forearm one way at half a second and back at one second.
    play("post action s:wave\n", 25);
    const engine::Image out = engine::capture_screen();
    const engine::Vec2 hand_out = on_screen(*hand, out);
    frames(25);
    const engine::Image in = engine::capture_screen();
    const engine::Vec2 hand_in = on_screen(*hand, in);
    EXPECT_GT(glm::length(hand_out - hand_in), 8.0f);
    int changed = 0;
    const int x0 = int(std::min(hand_out.x, hand_in.x)) - 20, x1 = int(std::max(hand_out.x, hand_in.x)) + 20;
    const int y0 = int(std::min(hand_out.y, hand_in.y)) - 20, y1 = int(std::max(hand_out.y, hand_in.y)) + 20;
    for (int y = std::max(y0, 0); y <= std::min(y1, in.height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, in.width() - 1); ++x)
            changed += !engine::testing::near(out.get_pixel(x, y), in.get_pixel(x, y), 24);
    EXPECT_GT(changed, 150);
    engine::testing::expect_close_to_reference(out, "app/window_tests/motion_wave_reference.png");

    // Held to the screen's right, which is her right as she faces the camera.
    frames(150);  // the wave is over
    const engine::Vec2 at(float(engine::device().screen_width()) * 0.85f,
                          float(engine::device().screen_height()) * 0.6f);
    push_mouse(SDL_MOUSEMOTION, at);
    push_mouse(SDL_MOUSEBUTTONDOWN, at);
    frames(90);
    const engine::SceneObject* target = find("look_root/girl_target");
    ASSERT_NE(target, nullptr);
    EXPECT_LT(target->transform().position().x, -0.3f);
    const auto* solver = girl->object().get_component<engine::LookAtIK>();
    ASSERT_NE(solver, nullptr);
    EXPECT_LT(solver->head->forward().x, -0.15f);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/motion_look_reference.png");
    push_mouse(SDL_MOUSEBUTTONUP, at);
    frames(1);
}

}  // namespace
