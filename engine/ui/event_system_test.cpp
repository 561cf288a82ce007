/*
 * Drives the event system with simulated mouse and touch input and compares the log of events,
 * written as object name and event, with the expected order. Hit areas are centred on their
 * position, so a size of 100 reaches 50 units to each side. events holds the hovers as well, while
 * pointer_events leaves them out. The tests go from overlap, clipping, drags and hover to the
 * collider list, touches, 3D objects and the pixel mapping.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/event_listener.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_test_fixture.h"

namespace engine {
namespace {

using testing::UITest;
using Events = std::vector<std::string>;

class UIEvents : public UITest {};

// At x = 60 both areas lie under the click: a reaches from -100 to 100 and b from -50 to 150. Only
// the order can decide the winner, and hit_test must name the same object as the click.
TEST_F(UIEvents, TopMostHitAreaWinsByPanelDepthThenWidgetDepthThenHierarchy) {
    struct Case {
        const char* what;
        int panel_a, widget_a, panel_b, widget_b;
        const char* winner;
    };
    const Case cases[] = {
        {"higher panel wins over a higher widget depth", 2, 0, 1, 50, "a"},
        {"same panel depth: higher widget depth", 0, 3, 0, 7, "b"},
        {"all equal: the later object is on top", 0, 0, 0, 0, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart_run();
        device().set_screen(1280, 720, 160);
        root = &make_object("ui_root");
        root->add_component<UIRoot>();
        events.clear();
        SceneObject& pa = panel("panel_a", c.panel_a);
        SceneObject& pb = panel("panel_b", c.panel_b);
        hit_sprite("a", pa, {0, 0}, {200, 100}, c.widget_a);
        hit_sprite("b", pb, {50, 0}, {200, 100}, c.widget_b);
        click_at({60, 10});
        EXPECT_EQ(pointer_events(),
                  (Events{std::string(c.winner) + ".press", std::string(c.winner) + ".release",
                          std::string(c.winner) + ".click"}));
        EXPECT_EQ(ui_events().hit_test({60, 10})->name(), c.winner);
    }
}

TEST_F(UIEvents, DisabledColliderAndInactiveObjectAreNeverHit) {
    SceneObject& p = panel("p", 0);
    hit_sprite("under", p, {0, 0}, {300, 300}, 0);
    SceneObject& off = hit_sprite("off", p, {0, 0}, {100, 100}, 5);
    SceneObject& hidden = hit_sprite("hidden", p, {0, 0}, {100, 100}, 6);
    // Both areas switched off lie above "under" by depth, 5 and 6 against 0, so a press on "under"
    // shows that both are skipped.
    off.get_component<UIBoxCollider>()->set_enabled(false);
    hidden.set_active(false);
    click_at({0, 0});
    EXPECT_EQ(pointer_events(), (Events{"under.press", "under.release", "under.click"}));

    // Back on, the higher depth takes it again.
    events.clear();
    hidden.set_active(true);
    click_at({0, 0});
    EXPECT_EQ(pointer_events(), (Events{"hidden.press", "hidden.release", "hidden.click"}));
}

TEST_F(UIEvents, ClickOnNothingDoesNothing) {
    SceneObject& p = panel("p", 0);
    hit_sprite("button", p, {0, 0}, {100, 100});
    click_at({400, 300});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ui_events().selected(), nullptr);
}

TEST_F(UIEvents, ClippedAwayPartOfAWidgetCannotBeTouched) {
    SceneObject& p = panel("list", 0);
    auto& clip = *p.get_component<UIPanel>();
    clip.set_clipping(UIClipping::soft_clip);
    // The region reaches x = 100 and the row x = 300, so 250 lies on the row but is clipped, and
    // 50 lies in both.
    clip.set_clip_region({0, 0, 200, 200});
    hit_sprite("row", p, {0, 0}, {600, 50});
    click_at({250, 0});  // on the row, outside the region
    EXPECT_TRUE(pointer_events().empty());
    click_at({50, 0});
    EXPECT_EQ(pointer_events(), (Events{"row.press", "row.release", "row.click"}));
}

TEST_F(UIEvents, ReleaseElsewhereOrDragGivesNoClick) {
    SceneObject& p = panel("p", 0);
    hit_sprite("a", p, {-200, 0}, {100, 100});
    hit_sprite("b", p, {200, 0}, {100, 100});

    // The 400 units between press and release pass the threshold, so a drag starts and ends on a;
    // b gets nothing although the release is over it.
    press_at({-200, 0});
    release_at({200, 0});
    EXPECT_EQ(pointer_events(), (Events{"a.press", "a.drag_start", "a.release", "a.drag_end"}));

    events.clear();
    press_at({-200, 0});
    move_to({-197, 2});  // within the drag threshold
    release_at({-197, 2});
    EXPECT_EQ(pointer_events(), (Events{"a.press", "a.release", "a.click"}));
}

TEST_F(UIEvents, DragDeltasReachListenerInUIUnits) {
    SceneObject& p = panel("p", 0);
    SceneObject& a = hit_sprite("a", p, {0, 0}, {100, 100});
    std::vector<Vec2> deltas;
    UIEventListener::get(a).on_drag.add([&](SceneObject&, Vec2 d) { deltas.push_back(d); });
    press_at({0, 0});
    move_to({30, 0});
    move_to({30, -40});
    release_at({30, -40});
    // The first move passes the threshold and delivers its whole 30 units; the release repeats the
    // last position and adds no third delta.
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_NEAR(deltas[0].x, 30, 1e-3);
    EXPECT_NEAR(deltas[1].y, -40, 1e-3);
}

TEST_F(UIEvents, HoverFollowsTheMouse) {
    SceneObject& p = panel("p", 0);
    hit_sprite("a", p, {-200, 0}, {100, 100});
    hit_sprite("b", p, {200, 0}, {100, 100});
    move_to({-200, 0});
    move_to({200, 0});
    move_to({0, 300});
    // Leaving is reported before entering, and the empty point at the end gives only the leave.
    EXPECT_EQ(events, (Events{"a.hover", "a.unhover", "b.hover", "b.unhover"}));
}

// The hover test of a still mouse is skipped while nothing it depends on changes; each change here
// must bring it back.
TEST_F(UIEvents, HoverUnderAStillMouseFollowsWhatMovesUnderIt) {
    struct Case {
        const char* what;
        Vec2 b_at;  // a is under the mouse at the origin; at the origin too, b is on top (it comes later)
        void (*change)(SceneObject& a, SceneObject& b);
        const char* now_hovered;
    };
    const Case cases[] = {
        {"b slides under the mouse",
         {400, 0},
         [](SceneObject&, SceneObject& b) {
             // Both have widget depth 1, so b wins as the later sibling.
             b.transform().set_local_position({0, 0, 0});
         },
         "b"},
        {"the panel of both moves away",
         {400, 0},
         [](SceneObject& a, SceneObject&) {
             // Only the parent's Transform is written; a is then centred on x = 600 and b on 1000.
             a.parent()->transform().set_local_position({600, 0, 0});
         },
         ""},
        {"b's hit area grows over the mouse",
         {400, 0},
         [](SceneObject&, SceneObject& b) {
             // Centred on 400 with a width of 900, b reaches from -50 to 850 and covers the mouse
             // at 0.
             b.get_component<UIBoxCollider>()->set_size({900, 100, 0});
         },
         "b"},
        {"a goes on top by depth",
         {0, 0},
         [](SceneObject& a, SceneObject&) { a.get_component<UIWidget>()->set_depth(9); },
         "a"},
        {"b goes first among its siblings, so a is on top",
         {0, 0},
         [](SceneObject&, SceneObject& b) { b.set_as_first_sibling(); },
         "a"},
        {"the panel clips the mouse's point away",
         {400, 0},
         [](SceneObject& a, SceneObject&) {
             auto& clip = *a.parent()->get_component<UIPanel>();
             clip.set_clipping(UIClipping::soft_clip);
             clip.set_clip_region({0, 0, 200, 200});
             // The offset moves the region to x = 200 to 400, away from the mouse at 0.
             clip.set_clip_offset({300, 0});
         },
         ""},
        {"a's hit area is switched off",
         {400, 0},
         [](SceneObject& a, SceneObject&) { a.get_component<UIBoxCollider>()->set_enabled(false); },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart_run();
        device().set_screen(1280, 720, 160);
        root = &make_object("ui_root");
        root->add_component<UIRoot>();
        SceneObject& p = panel("p", 0);
        SceneObject& a = hit_sprite("a", p, {0, 0}, {100, 100}, 1);
        SceneObject& b = hit_sprite("b", p, c.b_at, {100, 100}, 1);
        move_to({0, 0});
        step(3);  // the mouse stays: nothing is tested again
        const SceneObject* before = ui_events().hovered();
        c.change(a, b);
        step();
        const SceneObject* hovered = ui_events().hovered();
        EXPECT_EQ(hovered ? hovered->name() : "", c.now_hovered);
        // Keeps a case from passing when the hover was already right before the change.
        EXPECT_NE(hovered, before);
    }
}

// The areas are 30 wide and 40 apart, so no two overlap and each point asks about one area.
TEST_F(UIEvents, HitAreasJoinAndLeaveInAnyOrder) {
    SceneObject& p = panel("p", 0);
    std::vector<SceneObject*> areas;
    for (int i = 0; i < 30; ++i)
        areas.push_back(&hit_sprite(std::to_string(i), p, {i * 40.0f - 600, 0}, {30, 30}));
    // Ten are disabled and six destroyed, with 6 and 21 in both groups, so 30 - 10 - 6 + 2 = 16
    // stay. Leaving out of order makes the list fill gaps with its last entry, and a wrong slot
    // would upset the hits or the count.
    for (int i = 0; i < 30; i += 3) areas[i]->get_component<UIBoxCollider>()->set_enabled(false);
    for (int i = 1; i < 30; i += 5) destroy(areas[i]);
    step();
    std::size_t expected = 0;
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const bool gone = i % 5 == 1, off = i % 3 == 0;
        const SceneObject* hit = ui_events().hit_test({i * 40.0f - 600, 0});
        if (gone || off) {
            EXPECT_EQ(hit, nullptr);
        } else {
            ++expected;
            EXPECT_EQ(hit, areas[i]);
        }
    }
    EXPECT_EQ(ui_events().collider_count(), expected);
    areas[3]->get_component<UIBoxCollider>()->set_enabled(true);
    // Area 3 was disabled but not destroyed, so it can join again, which brings the count to 17.
    EXPECT_EQ(ui_events().hit_test({3 * 40.0f - 600, 0}), areas[3]);
    EXPECT_EQ(ui_events().collider_count(), expected + 1);
}

TEST_F(UIEvents, TouchesPressAndClickLikeTheMouse) {
    SceneObject& p = panel("p", 0);
    hit_sprite("a", p, {0, 0}, {100, 100});
    // queue_touch takes pixels, so the UI point is converted first. Press and release at the same
    // point mean no drag.
    const Vec2 at = UIRoot::ui_to_screen({10, 10});
    input().queue_touch(3, at, TouchPhase::began);
    step();
    EXPECT_EQ(input().touch_count(), 1u);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::began);
    input().queue_touch(3, at, TouchPhase::ended);
    step();
    EXPECT_EQ(pointer_events(), (Events{"a.press", "a.release", "a.click"}));
    // An ended touch is gone from the list by the step after its end.
    step();
    EXPECT_EQ(input().touch_count(), 0u);
}

TEST_F(UIEvents, SceneObjectsWithCollidersTakeClicksAndHoversThroughTheEventCamera) {
    SceneObject& eye = make_object("eye");
    eye.set_tag("MainCamera");
    // The camera sits at z = -10 and looks along +z, so the ray through the screen centre meets
    // "front" at 0 before "behind" at 3.
    eye.transform().set_position({0, 0, -10});
    eye.add_component<Camera>();
    auto solid = [&](std::string name, Vec3 at) -> SceneObject& {
        SceneObject& o = make_object(std::move(name));
        o.transform().set_position(at);
        o.add_component<BoxCollider>();
        o.add_component<testing::UIEventLog>();
        return o;
    };
    SceneObject& front = solid("front", {0, 0, 0});
    solid("behind", {0, 0, 3});
    SceneObject& aside = solid("aside", {3, 0, 0});

    click_at({0, 0});
    const Vec2 aside_on_screen =
        UIRoot::screen_to_ui(Vec2(eye.get_component<Camera>()->world_to_screen_point({3, 0, 0})));
    move_to(aside_on_screen);
    EXPECT_EQ(events, (Events{"front.hover", "front.press", "front.release", "front.click", "front.unhover",
                              "aside.hover"}));
    EXPECT_EQ(ui_events().hit_test_world({640, 360}), &front);

    // An interface area in front of it wins; a layer the camera does not draw is not hit.
    events.clear();
    SceneObject& p = panel("p", 0);
    hit_sprite("button", p, {0, 0}, {50, 50});
    click_at({0, 0});
    EXPECT_EQ(pointer_events(), (Events{"button.press", "button.release", "button.click"}));
    front.set_layer(9);
    // Clears bit 9 alone, so the ray passes "front" and meets "behind".
    eye.get_component<Camera>()->culling_mask = ~(1 << 9);
    EXPECT_EQ(ui_events().hit_test_world({640, 360})->name(), "behind");

    // Another camera can carry the events: this one looks at "aside" from above.
    SceneObject& top = make_object("top");
    top.transform().set_position({3, 10, 0});
    // Turned down by 90 degrees from y = 10, the centre ray runs along x = 3 to "aside".
    top.transform().set_euler_angles({90, 0, 0});
    ui_events().set_event_camera(&top.add_component<Camera>());
    EXPECT_EQ(ui_events().hit_test_world({640, 360}), &aside);
    // With its camera gone, event_camera falls back to the main one.
    destroy_now(&top);
    EXPECT_EQ(ui_events().event_camera(), eye.get_component<Camera>());
}

TEST_F(UIEvents, ScreenPixelsMapToUIUnitsByTheRootScale) {
    // Both screens map their height to 960 units: 720 pixels give 4/3 units per pixel and 1280 *
    // 4/3 = 1706.667 across, while 1920 pixels give 0.5 and 1080 * 0.5 = 540. The origin is the
    // screen centre, hence half of each at the corner.
    EXPECT_FLOAT_EQ(UIRoot::scale(), 960.0f / 720.0f);
    EXPECT_NEAR(UIRoot::screen_width_units(), 1706.667f, 1e-3);
    const Vec2 top_right = UIRoot::screen_to_ui({1280, 720});
    EXPECT_NEAR(top_right.x, 853.333f, 1e-3);
    EXPECT_NEAR(top_right.y, 480.0f, 1e-3);
    device().set_screen(1080, 1920, 400);
    EXPECT_FLOAT_EQ(UIRoot::screen_to_ui({0, 0}).y, -480.0f);
    EXPECT_NEAR(UIRoot::screen_width_units(), 540.0f, 1e-3);
}

}  // namespace
}  // namespace engine
