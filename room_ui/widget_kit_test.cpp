/*
 * Runs the small room widgets in a test scene, advancing time by hand and reading back labels,
 * sprites, positions and heard events. Most waits stop just before or just after a moment where
 * behaviour changes, so the exact seconds matter. The last test uses another fixture because it
 * has to hear the message bus.
 */
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sprite.h"
#include "room_ui/GameObjectRelated.h"
#include "room_ui/button_lock.h"
#include "room_ui/mySetWidth.h"
#include "room_ui/room_scene_test.h"
#include "room_ui/ui_angle_select.h"
#include "room_ui/ui_bar_anim.h"
#include "room_ui/ui_num_anim.h"
#include "room_ui/ui_select.h"
#include "room_ui/ui_show_hide.h"
#include "room_ui/ui_show_hide_effect.h"
#include "room_ui/waitting_gui.h"

namespace room_ui::testing {
namespace {

using engine::testing::UIEventLog;

class WidgetKit : public engine::testing::UITest {};

TEST_F(WidgetKit, NumberCountsToItsTargetAndPulsesOnce) {
    engine::SceneObject& o = make_object("counter", root);
    auto& label = o.add_component<engine::UILabel>();
    auto& pulse = o.add_component<engine::TweenScale>();
    pulse.from = engine::Vec3(1.3f);
    pulse.to = engine::Vec3(1.0f);
    pulse.set_duration(0.2f);
    // Off to begin with, so that finding it enabled later proves the counter started it.
    pulse.set_enabled(false);
    auto& counter = o.add_component<ui_num_anim>();
    counter.m_label = engine::Ref<engine::UILabel>(&label);
    counter.m_target = 500;
    advance_seconds(5);
    // 500 in 10 s is 50 a second, so 250 after 5 s; the margin allows for frame steps and for the
    // cut to a whole number.
    EXPECT_NEAR(std::stoi(label.text()), 250, 2);
    EXPECT_FALSE(pulse.enabled());
    // About 0.1 s past the landing at 10 s, while the 0.2 s pulse is still running.
    advance_seconds(5.1);
    EXPECT_EQ(label.text(), "500");
    EXPECT_TRUE(pulse.enabled());
    advance_seconds(1);
    EXPECT_FLOAT_EQ(pulse.factor(), 1.0f);  // played through once, not restarted every frame

    // A target of 0 gives a step of 0: the counter never moves.
    counter.m_cur = 7;
    counter.m_target = 0;
    advance_seconds(1);
    EXPECT_EQ(label.text(), "7");
}

TEST_F(WidgetKit, BarFillsTowardsItsShareAtItsSpeed) {
    engine::SceneObject& bar = make_object("bar", root);
    auto& sprite = bar.add_component<engine::UISprite>();
    auto& anim = make_object("bar_anim", root).add_component<ui_bar_anim>();
    anim.m_bar = bar.ref();
    anim.set_val(30, 120);
    EXPECT_DOUBLE_EQ(anim.m_target_val, 0.25);
    // At the default speed of 1 the bar covers 0.1 of its length in 0.1 s.
    advance_seconds(0.1);
    EXPECT_NEAR(sprite.fill_amount(), 0.1f, 1e-4);
    advance_seconds(0.3);
    // By now 0.4 could have been covered, so an exact 0.25 shows that the bar stops at its target.
    EXPECT_FLOAT_EQ(sprite.fill_amount(), 0.25f);
    anim.set_val(5, 0);
    EXPECT_DOUBLE_EQ(anim.m_target_val, 0.0);
    EXPECT_DOUBLE_EQ(ui_bar_anim::abs(-2.5), 2.5);
}

TEST_F(WidgetKit, HeadAngleAimsAtSixTargets) {
    struct Case {
        float pitch, yaw;
        int index;
    };
    // Rows change at a pitch of -5 and 5, and a yaw above 0 means the right column. Angles wrap:
    // 350 counts as -10, the top row, and a yaw of 200 as -160, the left column, while 180 stays
    // right.
    const Case cases[] = {{0, -10, 1},  {4.9f, 0, 1}, {5, 0, 2},    {-5, 0, 0},   {-4.9f, 0, 1},
                          {0, 0.1f, 4}, {30, 20, 5},  {350, 20, 3}, {10, 200, 2}, {0, 180, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(ui_angle_select::aimed_index(c.pitch, c.yaw), c.index) << c.pitch << ", " << c.yaw;
    }
}

TEST_F(WidgetKit, HeadAngleSelectsAfterTheDwell) {
    engine::SceneObject& head = make_object("head");
    auto& chooser = make_object("chooser").add_component<ui_angle_select>();
    chooser.m_angle_root = head.ref();
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject& target = make_object("target_" + std::to_string(i), root);
        target.add_component<UIEventLog>();
        chooser.m_select_list.push_back(target.ref());
    }
    // The head looks straight ahead, which is index 1, and the default dwell is 0.5 s.
    advance_seconds(0.4);
    EXPECT_TRUE(events.empty());  // the first selection waits for the dwell too
    advance_seconds(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"target_1.hover"});

    events.clear();
    head.transform().set_local_euler_angles({10, 0, 0});
    advance_seconds(0.3);
    head.transform().set_local_euler_angles({0, 0, 0});  // back: the countdown pauses
    advance_seconds(1);
    head.transform().set_local_euler_angles({10, 0, 0});
    // 0.3 s before the look back plus 0.1 s now make 0.4 s, still short of the dwell.
    advance_seconds(0.1);
    EXPECT_TRUE(events.empty());
    // 0.55 s in total. A countdown that restarted on the look back would have only 0.25 s and
    // select nothing.
    advance_seconds(0.15);
    EXPECT_EQ(events, (std::vector<std::string>{"target_1.unhover", "target_2.hover"}));
}

TEST_F(WidgetKit, ShowHideLandsWhereItFirstStood) {
    engine::SceneObject& page = make_object("page", root);
    page.transform().set_local_position({10, 20, 0});
    auto& sprite = page.add_component<engine::UISprite>();
    // Hidden while the component is added and set up, so the first showing already uses
    // m_add_position.
    page.set_active(false);
    auto& slide = page.add_component<ui_show_hide>();
    slide.m_add_position = {0, 100, 0};
    page.set_active(true);
    // Checked before any time passes: the page must jump to 20 + 100 at once, not on the next
    // frame.
    EXPECT_EQ(page.transform().local_position(), engine::Vec3(10, 120, 0));
    EXPECT_EQ(sprite.alpha(), 0.0f);
    advance_seconds(0.7);
    EXPECT_NEAR(page.transform().local_position().y, 20.0f, 1e-3);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1.0f);

    page.set_active(false);
    EXPECT_EQ(sprite.alpha(), 0.0f);
    // Moved while hidden, to show that the remembered place wins over the current one at the next
    // showing.
    page.transform().set_local_position({500, 500, 0});
    page.set_active(true);
    advance_seconds(0.7);
    EXPECT_NEAR(page.transform().local_position().x, 10.0f, 1e-3);
    EXPECT_NEAR(page.transform().local_position().y, 20.0f, 1e-3);
}

TEST_F(WidgetKit, ShowHideEffectFadesOverItsTimeEitherWay) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        engine::SceneObject& page = make_object("effect", root);
        auto& sprite = page.add_component<engine::UISprite>();
        page.set_active(false);
        auto& effect = page.add_component<ui_show_hide_effect>();
        // Different from the base's fixed 0.6 s fade, which would be almost complete at the 0.5 s
        // check below.
        effect.m_time = 1.0f;
        effect.m_isHide = hide;
        page.set_active(true);
        EXPECT_EQ(sprite.alpha(), hide ? 1.0f : 0.0f);
        advance_seconds(0.5);
        // Half the time gives half the alpha in both directions, as the easing is symmetric.
        EXPECT_NEAR(sprite.alpha(), 0.5f, 0.05f);
        advance_seconds(0.6);
        EXPECT_FLOAT_EQ(sprite.alpha(), hide ? 0.0f : 1.0f);
    }
}

TEST_F(WidgetKit, LockedButtonsLookBlackAndWhiteWhenShown) {
    engine::SceneObject& button = make_object("bt_locked", root);
    auto& sprite = button.add_component<engine::UISprite>();
    auto& collider = button.add_component<engine::UIBoxCollider>();
    button.set_active(false);
    button.add_component<button_lock>();
    // Done while the button is hidden, so the lock finds the collider off when it is shown.
    collider.set_enabled(false);
    button.set_active(true);
    EXPECT_EQ(sprite.material_float("_bw"), 1.0f);
    collider.set_enabled(true);  // not looked at until shown again
    EXPECT_EQ(sprite.material_float("_bw"), 1.0f);
    // Hiding and showing makes the lock look at the collider again, and the colour returns.
    button.set_active(false);
    button.set_active(true);
    EXPECT_EQ(sprite.material_float("_bw"), 0.0f);
}

TEST_F(WidgetKit, SmallHelpers) {
    // GameObjectRelated: the follower follows.
    engine::SceneObject& leader = make_object("leader");
    engine::SceneObject& follower = make_object("follower");
    leader.add_component<GameObjectRelated>().m_hideButton = follower.ref();
    leader.set_active(false);
    EXPECT_FALSE(follower.active_self());
    leader.set_active(true);
    EXPECT_TRUE(follower.active_self());

    // mySetWidth: a share of the 1706.67-unit-wide interface of a 1280 x 720 screen, once.
    engine::SceneObject& strip = make_object("strip", root);
    auto& sprite = strip.add_component<engine::UISprite>();
    auto& width = strip.add_component<mySetWidth>();
    width.m_Screenscale = 0.5f;
    step();
    // Half of 1706.67 is 853.33, stored as a whole number.
    EXPECT_EQ(sprite.width(), 853);
    EXPECT_FALSE(width.enabled());

    // waitting_gui: a clockwise turn of 60 degrees a second.
    engine::SceneObject& icon = make_object("spinner_icon");
    make_object("spinner").add_component<waitting_gui>().m_show = icon.ref();
    advance_seconds(1);
    // A turn of -60 degrees reads back as 300.
    EXPECT_NEAR(icon.transform().local_euler_angles().z, 300.0f, 0.5f);
}

// RoomSceneTest brings the listener that records what is posted on the bus.
class ChoiceButton : public RoomSceneTest {};

TEST_F(ChoiceButton, PlaysItsScriptAndHidesItsRoot) {
    struct Case {
        const char* script;
        std::vector<std::string> posted;
    };
    // The third part of "a,b,c" is left out; an empty script and one without a comma post nothing,
    // yet the button still hides its root.
    const Case cases[] = {
        {"game,kaichang", {"game", "kaichang"}}, {"a,b,c", {"a", "b"}}, {"", {}}, {"lonely", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        engine::SceneObject& choice = make_object("choice");
        auto& select = choice.add_component<ui_select>();
        select.m_director = c.script;
        // Lets start run first: m_root is not set here, so start has to make it the choice itself.
        step();
        // Forgets anything posted while the scene was set up, so only the click is judged.
        listener->heard.clear();
        select.click();
        step();
        EXPECT_FALSE(choice.active_self());
        if (c.posted.empty()) {
            EXPECT_TRUE(listener->heard.empty());
        } else {
            // An assertion rather than an expectation, since the next line reads the first message
            // heard.
            ASSERT_EQ(listener->keys(), std::vector<std::string>{"play_director"});
            EXPECT_EQ(listener->heard[0]->m_string, c.posted);
        }
    }
}

}  // namespace
}  // namespace room_ui::testing
