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
#include "heroine/unit.h"

namespace {

class TutorialWindowTest : public GameWindowTest {
  protected:
    static bool shown(const engine::SceneObject* object) { return object && object->active_in_hierarchy(); }
    template <class Done>
    void until(Done done, int limit = 2000) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        ASSERT_TRUE(done());
    }
    NewbieGuideManager* overlay() {
        engine::SceneObject* made = engine::find_object("NewbieGuide(Clone)");
        return made ? made->get_component<NewbieGuideManager>() : nullptr;
    }
    // Reads the guide's lines on until the overlay waits for a tap.
    void until_the_tap_waits() {
        until([&] {
            director* story = director::_instance.get();
            if (story && story->m_learn_pause) play("post learn_next\n", 1);
            NewbieGuideManager* guide = overlay();
            return guide && shown(guide->m_EventButton.get()) && story && story->m_directors.empty();
        });
        frames(45);  // the button has slid in and the hand is there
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
    // The hand's fingertip rests on the button, and the tap target lies over it.
    const engine::Vec2 button = engine::to_ui_space(*shop, engine::Vec3(0.0f));
    EXPECT_LT(glm::length(engine::to_ui_space(*hand, engine::Vec3(0.0f)) - button), 40.0f);
    EXPECT_LT(glm::length(engine::to_ui_space(*guide->m_EventButton, engine::Vec3(0.0f)) - button), 1.0f);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/tutorial_shop_reference.png");

    tap_where_the_hand_points();
    until_the_tap_waits();
    EXPECT_NE(overlay()->m_Highlight->find_child("1000011"), nullptr);
}

}  // namespace
