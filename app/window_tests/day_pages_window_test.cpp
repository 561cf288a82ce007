// The day's pages in the window, opened from the room screen as a player opens them: the itinerary
// from the clock with today's wish, its choice list with a free activity picked, the skip dialog
// counting the slot down, and the mood and errand pages from their buttons. Runs on a virtual
// display of its own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace {

// Drives the room screen through scripted clicks and checks each page that opens in two ways: the
// text at listed paths, then the whole picture against a stored reference. The shared setup fixes
// the hour, language, player and wish before the scene loads, so the tests start from the same
// room. Each page is captured once, and its checks work on that one picture. Exact wording is read
// from the live label instead, so it has to be checked while the page is still open.
class DayPagesWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        // A fixed morning hour keeps whatever the pages draw from the clock the same in every run,
        // which the reference pictures need.
        clock().set_local(engine::DateTime::make(2026, 3, 14, 10, 0, 0));
        // The tests compare exact Chinese strings, so the language must be set before the scene
        // builds its labels.
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        returning_player();
        // Stored before the scene opens; with this pair the itinerary's second wish line must read
        // 热牛奶.
        engine::prefs().set_string(day_keys::wish_food, "200001/210001");
        open_scene("roomyj");
        // Lets the room settle before a test's first click.
        frames(60);
        play("wait 2\n", 60);
    }
    // The path must name an existing object that carries a UILabel, as both lookups are
    // dereferenced directly. The text comes back as a copy, so a value kept from earlier doesn't
    // change with the label.
    [[nodiscard]] std::string text(const char* path) {
        return find(path)->get_component<engine::UILabel>()->text();
    }
};

TEST_F(DayPagesWindowTest, TheClockOpensTheItineraryWithTheWishAndItsChoiceList) {
    play("click ui_root/room_screen/gui/TopRight/bt_Time\n", 10);
    const engine::Image itinerary = engine::capture_screen();
    for (const char* path :
         {"ui_root/stroke_page/page/title", "ui_root/stroke_page/page/rows/5/name",
          "ui_root/stroke_page/page/rows/5/runtime/caption", "ui_root/stroke_page/page/wish/two/des1",
          "ui_root/stroke_page/page/wish/two/des2", "ui_root/stroke_page/page/bt_skip/caption"}) {
        expect_text(itinerary, path);
    }
    EXPECT_EQ(text("ui_root/stroke_page/page/wish/two/des2"), "热牛奶");
    engine::testing::expect_close_to_reference(itinerary, "app/window_tests/day_itinerary_reference.png");

    // The second click lands on a card of the list that the first one opens, so the wait between
    // them is needed.
    play(
        "click ui_root/stroke_page/page/rows/7/random\nwait 0.1\n"
        "click ui_root/stroke_page/select_page/cards/grid/1000113/Optional\nwait 0.1\n",
        20);
    const engine::Image choice = engine::capture_screen();
    for (const char* path : {"ui_root/stroke_page/select_page/title",
                             "ui_root/stroke_page/select_page/cards/grid/1000113/showname",
                             "ui_root/stroke_page/select_page/cards/grid/1000113/value1",
                             "ui_root/stroke_page/select_page/ok/caption"}) {
        expect_text(choice, path);
    }
    engine::testing::expect_close_to_reference(choice, "app/window_tests/day_choice_reference.png");
}

TEST_F(DayPagesWindowTest, TheSkipDialogCountsTheSlotDown) {
    play("click ui_root/room_screen/gui/TopRight/bt_Time\nwait 0.1\nclick ui_root/stroke_page/page/bt_skip\n",
         20);
    // Read before the wait, to have a value to compare with.
    const std::string first = text("ui_root/skip_time/gui/seconds/num");
    // Slightly more than a second, so the shown number must change wherever in the second the
    // dialog opened.
    play("wait 1.1\n", 60);
    const engine::Image dialog = engine::capture_screen();
    // Tests for a difference, not a smaller number, since a countdown passing 00 goes on to 59.
    EXPECT_NE(text("ui_root/skip_time/gui/seconds/num"), first) << "a second later it shows one less";
    for (const char* path : {"ui_root/skip_time/gui/title", "ui_root/skip_time/gui/hours/num",
                             "ui_root/skip_time/gui/minutes/num", "ui_root/skip_time/gui/seconds/num",
                             "ui_root/skip_time/gui/price/num", "ui_root/skip_time/gui/ok/caption"}) {
        expect_text(dialog, path);
    }
    engine::testing::expect_close_to_reference(dialog, "app/window_tests/day_skip_reference.png");
}

TEST_F(DayPagesWindowTest, TheMoodAndErrandButtonsOpenTheirPages) {
    play("click ui_root/room_screen/gui/TopLeft/bt_mood\n", 10);
    const engine::Image mood = engine::capture_screen();
    for (const char* path :
         {"ui_root/mood_page/panel/title", "ui_root/mood_page/panel/value", "ui_root/mood_page/panel/state",
          "ui_root/mood_page/panel/earning", "ui_root/mood_page/panel/tips/tip1"}) {
        expect_text(mood, path);
    }
    engine::testing::expect_close_to_reference(mood, "app/window_tests/day_mood_reference.png");

    // Closes the mood page first, so that the errand picture is taken without it.
    play(
        "click ui_root/mood_page/panel/close\nwait 0.1\nclick "
        "ui_root/room_screen/gui/BottomRight/bt_mission\n",
        20);
    const engine::Image errands = engine::capture_screen();
    for (const char* path :
         {"ui_root/errand_page/page/title", "ui_root/errand_page/page/caption",
          "ui_root/errand_page/page/reward_title", "ui_root/errand_page/page/bt_complete/caption"}) {
        expect_text(errands, path);
    }
    // The caption includes the progress, so this also checks that the errand starts with 0 of 2
    // counted.
    EXPECT_EQ(text("ui_root/errand_page/page/caption"), "Mirel想要三明治(0/2)");
    engine::testing::expect_close_to_reference(errands, "app/window_tests/day_errands_reference.png");
}

}  // namespace
