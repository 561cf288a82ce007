// The demo controllers' scenes in the window: the bear held up in the air by the pointer, the
// mannequin walking with the wind turned, the cushion wearing the checked body map its button chose,
// a line drawn with the pointer, the slot machine's help, the live microphone's scene, and the little
// double talking, then smiling.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/window_tests/game_window_test.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/files/resources.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_root.h"
#include "extras/demos/MapChanger.h"
#include "extras/toys/microphone_toys.h"
#include "heroine/expression.h"
#include "heroine/unit.h"

namespace {

using engine::Vec3;

class DemosWindowTest : public GameWindowTest {
  protected:
    // The runner's words for the screen point where the main camera sees `world`.
    static std::string at(Vec3 world) {
        const Vec3 screen = engine::Camera::main()->world_to_screen_point(world);
        const engine::Vec2 ui = engine::UIRoot::screen_to_ui({screen.x, screen.y});
        return fmt::format("{:.0f} {:.0f}", ui.x, ui.y);
    }
};

TEST_F(DemosWindowTest, TheBearHangsFromThePointer) {
    open_scene("demo_bear");
    frames(10);
    const std::string bear = at({0, 0.4f, 0});
    const std::string up = at({0.6f, 0.5f, 0});
    play("press " + bear + "\nwait 0.2\npoint " + up + "\nwait 0.5\n", 30);
    const Vec3 held = find("bear")->transform().position();
    EXPECT_NEAR(held.x, 0.6f, 0.1f);
    EXPECT_GT(held.y, 0.4f);
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "UI Root/title");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/demo_bear_reference.png");
    play("release\nwait 2\n", 70);
    EXPECT_LT(find("bear")->transform().position().y, 0.2f) << "let go, it falls to the floor";
}

TEST_F(DemosWindowTest, TheBodyWalksAndTheWindTurns) {
    open_scene("demo_body");
    frames(10);
    play("hold d\nhold q\nwait 1\nlet go q\n", 40);
    const Vec3 walked = find("walker")->transform().position();
    EXPECT_GT(walked.x, 0.5f);
    EXPECT_EQ(find("walker")->get_component<engine::Animator>()->current_state().name, "Walk");
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "UI Root/hint");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/demo_body_reference.png");
    play("let go d\n", 2);
}

TEST_F(DemosWindowTest, TheChosenPatternLiesOnTheCushion) {
    open_scene("demo_maps");
    frames(5);
    // The third button down the left (pixels from the top-left: side w, the rows 1.5 w apart).
    const float w = MapChanger::button_side(720);
    const engine::Vec2 third = engine::UIRoot::screen_to_ui({1.25f * w, 720 - (w + 3 * w + 0.5f * w)});
    play(fmt::format("tap {:.0f} {:.0f}\nwait 0.2\n", third.x, third.y), 10);
    auto material = engine::Resources::load<engine::Material>("materials/demo_map_body");
    ASSERT_NE(material->get_texture(MapChanger::map_property), nullptr);
    const engine::Image shot = engine::capture_screen();
    engine::testing::expect_close_to_reference(shot, "app/window_tests/demo_maps_reference.png");
    material->set_texture(MapChanger::map_property,
                          nullptr);  // the material is shared by the run's resources
}

TEST_F(DemosWindowTest, ALineFollowsThePointer) {
    open_scene("demo_line");
    frames(5);
    play(
        "press -500 200\nwait 0.25\npoint -200 -150\nwait 0.25\npoint 150 180\nwait 0.25\npoint 450 -200\n"
        "wait 0.25\nrelease\nwait 0.1\n",
        60);
    const auto* line = find("pen")->get_component<engine::LineRenderer>();
    EXPECT_GE(line->position_count(), 5);
    const engine::Image shot = engine::capture_screen();
    engine::testing::expect_close_to_reference(shot, "app/window_tests/demo_line_reference.png");
}

TEST_F(DemosWindowTest, TheSlotMachineShowsItsHelp) {
    open_scene("demo_slot");
    frames(5);
    const engine::Image shot = engine::capture_screen();
    engine::testing::expect_close_to_reference(shot, "app/window_tests/demo_slot_reference.png");
}

TEST_F(DemosWindowTest, TheLiveMicrophoneSceneSaysWhatItPlays) {
    open_scene("mic_loop");
    frames(10);
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "UI Root/title");
    expect_text(shot, "UI Root/hint");
    EXPECT_TRUE(find("tone")->get_component<sound_test>()->tempSource->is_playing());
    engine::testing::expect_close_to_reference(shot, "app/window_tests/demo_mic_loop_reference.png");
}

TEST_F(DemosWindowTest, TheLittleDoubleTalksThenSmiles) {
    open_scene("little_double");
    frames(2);  // her story brings her on
    const unit* double_ = unit::named("mm");
    ASSERT_NE(double_, nullptr);
    const auto mouths = double_->object().get_components_in_children<expression>();
    ASSERT_EQ(mouths.size(), 1u);
    const expression& mouth = *mouths[0];
    frames_until([&] { return mouth.m_dst_id == 2 && mouth.m_lerp > 0.5f; });  // she talks, mouth open
    frames_until([&] { return mouth.m_dst_id == 1 && mouth.m_lerp == 1; });    // then smiles
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "UI Root/title");
    expect_text(shot, "UI Root/hello/Label");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/demo_double_reference.png");
}

}  // namespace
