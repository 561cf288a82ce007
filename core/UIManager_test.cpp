// Screen set-up: frame rate and resolution at creation, the interface size after 0.1 s and the
// layout class of the screen's shape.

#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/sprite.h"

namespace {

using engine::testing::EngineTest;

// The static overload needs no engine, so this is a plain test. Each band is tried at both ends
// and one pixel outside; 501, 520 and 700 lie between bands and fall through to 169.
TEST(UIManagerScreenRatio, FollowsTheInterfaceWidth) {
    struct Case {
        int width;
        int expected;
    };
    for (const Case& c :
         {Case{0, 169}, Case{438, 169}, Case{439, 1959}, Case{450, 1959}, Case{451, 199}, Case{463, 199},
          Case{464, 189}, Case{500, 189}, Case{501, 169}, Case{520, 169}, Case{521, 169}, Case{559, 169},
          Case{700, 169}, Case{701, 32}, Case{740, 32}, Case{741, 169}}) {
        // Puts the width in a failure message, since all cases share one line.
        SCOPED_TRACE(c.width);
        EXPECT_EQ(UIManager::ScreenRatio(c.width), c.expected);
    }
}

using UIManagerTest = EngineTest;

TEST_F(UIManagerTest, FixesFrameRateAndResolutionWhenMade) {
    // The screen must be set before the component is added, as awake reads its width and height
    // then.
    engine::device().set_screen(1080, 1920, 400);
    make_object("ui").add_component<UIManager>();
    EXPECT_EQ(engine::device().target_frame_rate(), 60);
    EXPECT_EQ(engine::device().screen_width(), 640);
    // 640 / 1080 of 1920 is 1137.8, and the cast to int drops the fraction.
    EXPECT_EQ(engine::device().screen_height(), 1137);
    EXPECT_TRUE(engine::device().full_screen());
}

TEST_F(UIManagerTest, ReadsTheInterfaceSizeATenthOfASecondAfterStart) {
    auto& root = make_object("ui");
    auto& sprite = root.add_component<engine::UISprite>();
    sprite.set_size(720, 1280);
    auto& manager = root.add_component<UIManager>();
    // Runs start, which only schedules the reading 0.1 s ahead.
    step();
    EXPECT_EQ(manager.ScreenRatio(), 169);  // nothing read yet: width 0
    EXPECT_EQ(manager.Device_Width, 0);
    advance_seconds(0.1);
    EXPECT_EQ(manager.Device_Width, 720);
    EXPECT_EQ(manager.Device_Height, 1280);
    // 720 lies in the band 701 to 740.
    EXPECT_EQ(manager.ScreenRatio(), 32);
}

TEST_F(UIManagerTest, TheFirstStaysRegisteredAndOnlyItLetsGo) {
    auto& first = make_object("first").add_component<UIManager>();
    auto& second_object = make_object("second");
    auto& second = second_object.add_component<UIManager>();
    EXPECT_EQ(UIManager::_instance.get(), &first);
    // Only the component is destroyed here. It never held the registration, so release_instance
    // gives false and its object stays.
    engine::destroy(&second);
    step();
    EXPECT_EQ(UIManager::_instance.get(), &first);
    EXPECT_NE(engine::find_object("second"), nullptr);

    engine::destroy(&first);  // the registered one takes its object along
    step();
    EXPECT_FALSE(UIManager::_instance);
    EXPECT_EQ(engine::find_object("first"), nullptr);
}

}  // namespace
