// The hub's tweens: starting states, ends, the ease-in-out curve and the list fold.

#include <gtest/gtest.h>

#include "core/sys.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "engine/tween/tweens.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Vec3;

class HubTweens : public engine::testing::EngineTest {};

// Each axis is checked on its own, so a failure shows which one is off. It is reported at the line
// in here, not at the caller's, and the tolerance absorbs float rounding in eased values.
void expect_vec(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST_F(HubTweens, PositionSlidesInFromAnOffsetAndBack) {
    auto& o = make_object("panel");
    o.transform().set_local_position({10, 20, 0});
    // The offset is added to the current position for the start and the old position becomes the
    // end: (10, 20, 0) plus (0, 100, 0) starts the slide at y 120, before any time passes.
    auto& tween = sys::add_pos_anim(o, 0.5f, Vec3{0, 100, 0}, 0);
    expect_vec(o.transform().local_position(), {10, 120, 0});
    // Half of the 0.5 s duration gives y = 120 - 0.5 * 100 = 70.
    advance_seconds(0.25);
    // Halfway in time is halfway in place on an ease-in-out curve, slower near the ends.
    expect_vec(o.transform().local_position(), {10, 70, 0});
    // A straight line would also pass the halfway check above; only a value below 0.1 here shows
    // that the curve eases in.
    EXPECT_LT(tween.curve().evaluate(0.1f), 0.1f);
    // The total of 0.55 s is past the duration, so this also checks that the tween stops at its
    // end.
    advance_seconds(0.3);
    expect_vec(o.transform().local_position(), {10, 20, 0});
}

TEST_F(HubTweens, PositionFormsPlaceAndMove) {
    auto& o = make_object("panel");
    o.transform().set_local_position({1, 1, 1});
    // This form takes both ends as absolute positions, so the (1, 1, 1) set above plays no part.
    sys::add_pos_anim(o, 0.2f, Vec3{5, 0, 0}, Vec3{0, 5, 0}, 0.1f);
    expect_vec(o.transform().local_position(), {5, 0, 0});
    advance_seconds(0.08);
    expect_vec(o.transform().local_position(), {5, 0, 0});  // still waiting for its delay
    // The total of 0.48 s covers the 0.1 s delay plus the 0.2 s duration.
    advance_seconds(0.4);
    expect_vec(o.transform().local_position(), {0, 5, 0});

    // The offset form starts where the previous tween stopped: (0, 5, 0) plus (0, -5, 2) ends at
    // (0, 0, 2).
    sys::add_pos_anim_to(o, 0.2f, Vec3{0, -5, 2}, 0);
    advance_seconds(0.3);
    expect_vec(o.transform().local_position(), {0, 0, 2});
}

TEST_F(HubTweens, ScaleGrowsFromNothing) {
    auto& o = make_object("icon");
    auto& tween = sys::add_scale_anim(o, 0.3f, 0, 1, 0);
    expect_vec(o.transform().local_scale(), {0, 0, 0});
    EXPECT_EQ(&engine::TweenScale::begin(o, 0.3f, Vec3(1)), &tween);  // one tween, reused
    // The direct begin call above went around the helper, so the helper runs again to set the
    // starting scale, both ends and the curve before time advances.
    sys::add_scale_anim(o, 0.3f, 0, 1, 0);
    advance_seconds(0.4);
    expect_vec(o.transform().local_scale(), {1, 1, 1});
}

// The fade is the alpha a player sees, whichever widgets the object carries: a panel with a sprite
// (in either order) fades in whole.
TEST_F(HubTweens, AlphaFadesWhatThePlayerSees) {
    for (const bool panel_first : {true, false}) {
        SCOPED_TRACE(panel_first ? "panel, then sprite" : "sprite, then panel");
        auto& both = make_object("both");
        // The pointer stays null in the second pass, so that the panel is added after the sprite
        // and the component order really differs.
        engine::UIPanel* panel = panel_first ? &both.add_component<engine::UIPanel>() : nullptr;
        auto& sprite = both.add_component<engine::UISprite>();
        if (!panel) panel = &both.add_component<engine::UIPanel>();
        sys::add_alpha_anim(both, 0.2f, 0, 1, 0);
        // No time has passed yet, so this checks the starting alpha set by the helper, not the
        // tween's first step.
        EXPECT_FLOAT_EQ(sprite.final_alpha(), 0);
        advance_seconds(0.1);
        EXPECT_GT(sprite.final_alpha(), 0.2f);
        EXPECT_LT(sprite.final_alpha(), 0.8f);
        advance_seconds(0.2);
        EXPECT_FLOAT_EQ(sprite.final_alpha(), 1);
        EXPECT_FLOAT_EQ(panel->alpha(), 1);
    }

    auto& lone = make_object("lone");
    auto& lone_sprite = lone.add_component<engine::UISprite>();
    // With no panel on the object the sprite itself must take the fade.
    sys::add_alpha_anim(lone, 0.2f, 0.25f, 1, 0);
    EXPECT_FLOAT_EQ(lone_sprite.alpha(), 0.25f);

    auto& plain = make_object("plain");
    auto& only_panel = plain.add_component<engine::UIPanel>();
    sys::add_alpha_anim(plain, 0.2f, 0, 0.5f, 0);
    EXPECT_FLOAT_EQ(only_panel.alpha(), 0);
    advance_seconds(0.3);
    EXPECT_FLOAT_EQ(only_panel.alpha(), 0.5f);

    auto& bare = make_object("bare");  // nothing to set: the tween still starts
    EXPECT_FLOAT_EQ(sys::add_alpha_anim(bare, 0.2f, 0, 1, 0).from, 0);
}

TEST_F(HubTweens, RotationWidthAndHeight) {
    auto& o = make_object("widget");
    auto& sprite = o.add_component<engine::UISprite>();
    // Rotation, width and height use separate tween components, so all three can run on one object
    // at the same time.
    sys::add_rot_anim(o, 0.2f, Vec3{0, 0, 90}, Vec3{0, 0, 180}, 0);
    expect_vec(o.transform().local_euler_angles(), {0, 0, 90});
    sys::add_width_anim(sprite, 0.2f, 10, 300, 0);
    EXPECT_EQ(sprite.width(), 10);
    sys::add_height_anim(sprite, 0.2f, 20, 40, 0);
    EXPECT_EQ(sprite.height(), 20);
    advance_seconds(0.3);
    expect_vec(o.transform().local_euler_angles(), {0, 0, 180});
    EXPECT_EQ(sprite.width(), 300);
    EXPECT_EQ(sprite.height(), 40);
}

TEST_F(HubTweens, AZeroDurationShowsTheEndAtOnce) {
    auto& o = make_object("icon");
    // The helper first sets scale 0, then shape sees a duration of 0 and samples the end, so the
    // scale is 2 without advancing time.
    sys::add_scale_anim(o, 0, 0, 2, 0);
    expect_vec(o.transform().local_scale(), {2, 2, 2});
}

TEST_F(HubTweens, ListsUnfoldAndFoldWithTheirOwnTiming) {
    auto& list = make_object("list");
    // play_list looks these two tweens up and does not create them, so the list must carry both
    // beforehand.
    auto& position = list.add_component<engine::TweenPosition>();
    auto& scale = list.add_component<engine::TweenScale>();
    position.set_duration(0.2f);
    scale.set_duration(0.2f);
    // Starting inactive lets the check below prove that popUpList activates the list.
    list.set_active(false);

    sys::popUpList(&list, Vec3{0, 0, 0}, Vec3{0, -50, 0});
    EXPECT_TRUE(list.active_self());
    expect_vec(list.transform().local_scale(), {1, 0, 1});
    advance_seconds(0.3);
    expect_vec(list.transform().local_scale(), {1, 1, 1});
    expect_vec(list.transform().local_position(), {0, -50, 0});

    // The same two tweens are rewound and played forward again with new ends; folding is not a
    // reverse play.
    sys::contractList(&list, Vec3{0, -50, 0}, Vec3{0, 0, 0});
    advance_seconds(0.3);
    expect_vec(list.transform().local_scale(), {1, 0, 1});
    expect_vec(list.transform().local_position(), {0, 0, 0});
    EXPECT_FLOAT_EQ(position.duration(), 0.2f);

    // A null list returns before anything is logged; the bare object after it takes the error
    // path.
    sys::popUpList(nullptr, {}, {});
    auto& bare = make_object("bare");
    sys::popUpList(&bare, {}, {});
    EXPECT_TRUE(log().contains("needs a position tween and a scale tween"));
}

}  // namespace
