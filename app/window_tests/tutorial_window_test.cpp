// The tutorial in the window: the room dimmed under the overlay's mask, the button of the step lifted
// above it with its tip, and the hand pointing at it; a tap on that spot, through the pointer, moves
// the tutorial on to its next step. Runs on a virtual display of its own and skips where Xvfb cannot
// start.

#include "app/window_tests/game_window_test.h"
#include "director/NewbieGuideManager.h"
#include "director/director.h"
#include "engine/anim/animation.h"
#include "engine/anim/look_at_ik.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "heroine/unit.h"

namespace {

class TutorialWindowTest : public GameWindowTest {
  protected:
    static bool shown(const engine::SceneObject* object) { return object && object->active_in_hierarchy(); }
    NewbieGuideManager* overlay() {
        engine::SceneObject* made = engine::find_object("NewbieGuide(Clone)");
        return made ? made->get_component<NewbieGuideManager>() : nullptr;
    }
    // Reads the guide's lines on until the overlay waits for a tap.
    void until_the_tap_waits() {
        frames_until([&] {
            director* story = director::_instance.get();
            if (story && story->m_learn_pause) play("post learn_next\n", 1);
            NewbieGuideManager* guide = overlay();
            return guide && shown(guide->m_EventButton.get()) && story && story->m_directors.empty();
        });
        frames(45);  // the button has slid in and the hand is there
    }
    static engine::UIBounds bounds_of(const engine::SceneObject* object) {
        const auto* widget = object ? object->get_component<engine::UIWidget>() : nullptr;
        EXPECT_NE(widget, nullptr);
        return widget ? widget->ui_bounds() : engine::UIBounds{};
    }
    static bool overlap(const engine::UIBounds& a, const engine::UIBounds& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    void tap_where_the_hand_points() {
        click_at_ui(engine::to_ui_space(*overlay()->m_EventButton, engine::Vec3(0.0f)));
        frames(3);
    }
};

TEST_F(TutorialWindowTest, TheShopButtonShinesThroughTheDimmedRoomWithTheHandOnIt) {
    clock().set_local(engine::DateTime::make(2026, 3, 14, 10, 0, 0));
    returning_player();
    open_scene("roomyj");
    frames(30);
    // She holds her pose, so every run's picture shows her alike.
    if (unit* girl = unit::heroine()) {
        for (auto* clips : girl->object().get_components<engine::Animation>()) clips->set_enabled(false);
        if (auto* gaze = girl->object().get_component<engine::LookAtIK>()) gaze->set_enabled(false);
    }
    play("post play_director s:NewBieGuide s:New_BieGuide\n", 2);
    until_the_tap_waits();
    EXPECT_NE(overlay()->m_Highlight->find_child("newbie_bt_Time(Clone)"), nullptr);
    tap_where_the_hand_points();
    until_the_tap_waits();
    EXPECT_NE(overlay()->m_Highlight->find_child("newbie_bt_Reward(Clone)"), nullptr);
    tap_where_the_hand_points();
    until_the_tap_waits();

    NewbieGuideManager* guide = overlay();
    engine::SceneObject* shop = guide->m_Highlight->find_child("newbie_bt_shop(Clone)");
    engine::SceneObject* hand = guide->m_Highlight->find_child("hend(Clone)");
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(shown(guide->m_Mask.get()));
    // The hand's fingertip rests on the button inside its ring, the whole hand is on the screen and
    // it covers neither the tip nor the button's caption; the tap target lies over the button.
    const engine::Vec2 button = engine::to_ui_space(*shop, engine::Vec3(0.0f));
    engine::SceneObject* fingertip = hand->find("finger/hand/fingertip");
    ASSERT_NE(fingertip, nullptr);
    EXPECT_LT(glm::length(engine::to_ui_space(*fingertip, engine::Vec3(0.0f)) - button), 75.0f);
    const engine::UIBounds drawn = bounds_of(hand->find("finger/hand"));
    const float half_width = engine::UIRoot::screen_width_units() / 2, half_height = 480.0f;
    EXPECT_TRUE(drawn.min.x >= -half_width && drawn.max.x <= half_width && drawn.min.y >= -half_height &&
                drawn.max.y <= half_height);
    EXPECT_FALSE(overlap(drawn, bounds_of(shop->find("tip/frame"))));
    EXPECT_FALSE(overlap(drawn, bounds_of(shop->find_child("caption"))));
    EXPECT_LT(glm::length(engine::to_ui_space(*guide->m_EventButton, engine::Vec3(0.0f)) - button), 1.0f);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/tutorial_shop_reference.png");

    tap_where_the_hand_points();
    until_the_tap_waits();
    EXPECT_NE(overlay()->m_Highlight->find_child("1000011"), nullptr);
}

}  // namespace
