// The gaze pointer: the objects under the gaze hear they are hovered and, as it leaves, that they are
// not; resting 2 s on a button fills the ring and clicks it once, looking away and back clicks again;
// without a button among the hits nothing fills or clicks, even on the interface layer.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_test_fixture.h"
#include "room_ui/select_line.h"

namespace {

class GazePointer : public engine::testing::UITest {
  protected:
    GazePointer() {
        head.transform().set_position({0, 0, -5});
        target.transform().set_position({0, 0, 0});
        auto& pointer = make_object("pointer").add_component<select_line>();
        pointer.m_cam = head.ref();
        pointer.m_look_at = target.ref();
        pointer.m_wait_show = ring.ref();
        pointer.m_tag = tag.ref();
        ring.add_component<engine::UISprite>();
        gaze = &pointer;
    }
    // A box on the interface layer in the gaze's way, a button or not.
    engine::SceneObject& box(const char* name, float z, bool button) {
        engine::SceneObject& o = make_object(name);
        o.set_layer(select_line::kUiLayer);
        o.transform().set_position({0, 0, z});
        o.add_component<engine::BoxCollider>().set_size({1, 1, 0.1f});
        o.add_component<engine::testing::UIEventLog>();
        if (button)
            o.add_component<engine::UIButton>().click_callbacks.add(
                [this](engine::SceneObject&) { ++clicks; });
        return o;
    }
    [[nodiscard]] long heard(const std::string& what) const {
        return std::count(events.begin(), events.end(), what);
    }
    [[nodiscard]] float fill() { return ring.get_component<engine::UISprite>()->fill_amount(); }
    void look_away() { target.transform().set_position({0, 50, 0}); }
    void look_back() { target.transform().set_position({0, 0, 0}); }

    engine::SceneObject& head = make_object("head");
    engine::SceneObject& target = make_object("target");
    engine::SceneObject& ring = make_object("ring");
    engine::SceneObject& tag = make_object("tag");
    select_line* gaze = nullptr;
    int clicks = 0;
};

TEST_F(GazePointer, RestingTwoSecondsOnAButtonClicksItOnceAndAgainAfterLookingAway) {
    box("button", 0, true);
    box("frame", 0.5f, false);  // behind it, also under the gaze
    step(1, 0.25f);
    EXPECT_EQ(heard("button.hover"), 1);
    EXPECT_EQ(heard("frame.hover"), 1) << "every object under the gaze is hovered";
    EXPECT_NEAR(tag.transform().position().z, -0.05f, 1e-3f)
        << "the marker sits where the gaze meets the button";
    EXPECT_TRUE(ring.active_self());
    step(6, 0.25f);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(fill(), 7 * 0.25f / 2, 1e-4f);
    step(1, 0.25f);  // exactly 2 s
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard("button.click"), 1);
    EXPECT_EQ(heard("frame.click"), 1) << "every hit on the interface layer hears the click";
    step(12, 0.25f);
    EXPECT_EQ(clicks, 1) << "once per gaze";
    EXPECT_EQ(fill(), 0.0f);

    look_away();
    step(1, 0.25f);
    EXPECT_EQ(heard("button.unhover"), 1);
    EXPECT_FALSE(ring.active_self());
    look_back();
    step(8, 0.25f);
    EXPECT_EQ(clicks, 2);
}

TEST_F(GazePointer, WithoutAButtonAmongTheHitsNothingFillsOrClicks) {
    box("frame", 0, false);
    step(20, 0.25f);
    EXPECT_EQ(heard("frame.hover"), 1);
    EXPECT_EQ(heard("frame.click"), 0);
    EXPECT_FALSE(ring.active_self());
}

}  // namespace
