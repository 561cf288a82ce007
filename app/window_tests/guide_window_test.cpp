// A new player's guide in the window: after the heroine choice her speech box talks over the room,
// the mascot beside it, and a tap well away from the box goes on to the next line; at the end of the
// opening's first part the learning panel holds her line and "Start". Runs on a virtual display of its
// own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "director/PromptPage.h"
#include "engine/anim/animation.h"
#include "engine/anim/look_at_ik.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/typewriter_effect.h"
#include "heroine/unit.h"
#include "life/day_keys.h"

namespace {

class GuideWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        clock().set_local(engine::DateTime::make(2026, 3, 14, 6, 58, 0));
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    }
    // She holds her pose, so each run's picture shows her alike.
    static void hold_her_pose() {
        if (unit* girl = unit::heroine()) {
            for (auto* clips : girl->object().get_components<engine::Animation>()) clips->set_enabled(false);
            if (auto* gaze = girl->object().get_component<engine::LookAtIK>()) gaze->set_enabled(false);
        }
    }
    // A part of the guide, found also while hidden.
    engine::SceneObject* guide(const char* path) { return find("ui_root/guide")->find(path); }
    std::string line() {
        return find("ui_root/guide/SpeakBox/text")->get_component<engine::UILabel>()->text();
    }
    // The box opens before its first line, which brings the typewriter.
    bool typing() {
        auto* typewriter = find("ui_root/guide/SpeakBox/text")->get_component<engine::TypewriterEffect>();
        return !typewriter || typewriter->is_active();
    }
};

TEST_F(GuideWindowTest, TheGuideTalksOverTheRoomAndATapAnywhereGoesOn) {
    (void)game_player::_instance();  // made first: a new record wipes the store
    engine::prefs().set_int("isCertification", 1);
    engine::prefs().set_string("CertificationCode", "******19900405****");
    open_scene("roomyj");
    frames(40);
    play("click \"ui_root/role_select(Clone)/Mirel\"\n", 5);
    frames_until([&] { return guide("SpeakBox")->active_in_hierarchy() && !typing(); });
    hold_her_pose();
    frames(30);  // the box has faded in and the mascot popped up
    EXPECT_EQ(line(), "欢迎来到她的小房间！我是你的小助手。");
    const engine::Image shot = engine::capture_screen();
    engine::testing::expect_text_pixels(
        shot, *find("ui_root/guide/SpeakBox/text")->get_component<engine::UILabel>());
    engine::testing::expect_close_to_reference(shot, "app/window_tests/guide_speech_reference.png");

    click_at_ui({150, 200});
    frames_until([&] { return line() == "她会按照自己的日程生活：起床、学习、吃饭、休息。"; });
}

TEST_F(GuideWindowTest, TheLearningPanelShowsHerLineAndStart) {
    returning_player();
    engine::prefs().set_int(day_keys::stage, 2);
    open_scene("roomyj");
    frames(100);
    hold_her_pose();
    play("post show_learn_text s:0 s:kaichang_06 s: s:0 s:1\n", 2);
    frames_until([&] { return guide("speakGui/StartGame")->active_in_hierarchy(); }, 200);
    frames(2);
    EXPECT_FALSE(guide("speakGui/StartHelp")->active_self());
    EXPECT_FALSE(find("ui_root/room_screen")->find("gui")->active_self());
    const engine::Image shot = engine::capture_screen();
    engine::testing::expect_text_pixels(
        shot, *find("ui_root/guide/speakGui/StartGame/Label")->get_component<engine::UILabel>());
    engine::testing::expect_close_to_reference(shot, "app/window_tests/guide_learning_reference.png");
}

}  // namespace
