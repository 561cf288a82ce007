// The calendar and attribute pages of the room scene: the calendar's grid of the game's month with
// today marked once, its texts and its close; the attribute rows built from their table, their bars
// and numbers from the player's attributes.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/sprite.h"
#include "room_ui/AttributePage.h"
#include "room_ui/CalendarManager.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

TEST(CalendarDays, TheGridStartsOnTheSundayBeforeTheFirstAndCoversTheMonth) {
    struct month_case {
        int year, month;
        int first_cell_day;  // the day of month of cell 0
        int first_at;        // the cell of day 1
    };
    const month_case cases[] = {
        {2020, 3, 23, 7},  // begins on a Sunday: the whole week before
        {2020, 6, 31, 1},  // begins on a Monday: one day before
        {2020, 8, 26, 6},  // begins on a Saturday
        {2021, 2, 31, 1},  // February of 28 days, a Monday
    };
    for (const month_case& c : cases) {
        SCOPED_TRACE(c.month);
        const auto days = CalendarManager::Days(engine::DateTime::make(c.year, c.month, 15));
        ASSERT_EQ(days.size(), std::size_t(CalendarManager::kCells));
        EXPECT_EQ(days.front().day, c.first_cell_day);
        EXPECT_EQ(days.front().day_of_week, 0) << "a Sunday";
        EXPECT_EQ(days[std::size_t(c.first_at)].day, 1);
        EXPECT_EQ(days[std::size_t(c.first_at)].month, c.month);
        int of_month = 0;
        for (const auto& d : days) of_month += d.month == c.month;
        EXPECT_GE(of_month, 28);
        EXPECT_NE(days.back().month, c.month) << "42 cells reach past the month's end";
    }
}

using RoomPages = RoomSceneTest;

TEST_F(RoomPages, TheCalendarShowsTheGameMonthTodayOnceAndClosesBackToTheRoomScreen) {
    engine::prefs().set_int("DaysOfGameOperation", 40);  // 2020-07-24 + 40: 2 September
    CalendarManager* calendar = CalendarManager::_instance.get();
    ASSERT_NE(calendar, nullptr);
    calendar->m_callTarget.reset();
    calendar->OpenCalendarPage(nullptr);
    step();
    EXPECT_EQ(text("ui_root/calendar/page/title"), "九月  2020");
    EXPECT_EQ(text("ui_root/calendar/page/tips/Tips2"), "已经一起度过了40天");
    int marked = 0;
    for (int i = 0; i < CalendarManager::kCells; ++i) {
        const std::string cell = "ui_root/calendar/page/days/" + std::to_string(i);
        marked += shown(cell + "/taday");
        // 1 September 2020 is a Tuesday: cells 2 to 31 hold September.
        const bool of_month = i >= 2 && i < 32;
        const auto* date = find_any(cell + "/date")->get_component<engine::UILabel>();
        EXPECT_EQ(date->colour() == calendar->m_calendarPage->get_component<CalendarPart>()->m_month_font,
                  of_month)
            << i;
    }
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(shown("ui_root/calendar/page/days/3/taday"));

    // Opened without a caller, its close brings the room screen back and remembers it.
    TrainMainPage::_instance->m_gui->set_active(false);
    press("ui_root/calendar/page/close");
    EXPECT_FALSE(shown("ui_root/calendar/page"));
    EXPECT_TRUE(TrainMainPage::_instance->m_gui->active_self());
    EXPECT_EQ(calendar->m_callTarget.get(), TrainMainPage::_instance->m_gui.get());
}

TEST_F(RoomPages, TheAttributeRowsComeFromTheirTableAndShowThePlayersValues) {
    AttributePage* page = AttributePage::_instance.get();
    ASSERT_NE(page, nullptr);
    page->BuildRows();
    ordered_map<int>& values = game_player::_instance().GetAttribute();
    values.set("1", 7);     // charm, a number
    values.set("19", 0);    // energy, a bar of 80: no fill at all
    values.set("23", 100);  // health, a bar of 100: full
    values.set("24", 40);   // mood, half of 80
    values.set("20", 95);   // fullness over its 80: a full bar, not more
    engine::SceneObject* hud = TrainMainPage::_instance->m_gui.get();
    EXPECT_EQ(page->OpenView(hud), page->select_page.get());
    step();
    EXPECT_FALSE(hud->active_self());
    EXPECT_EQ(text("ui_root/attributes/page/numbers/1/value"), "7");
    EXPECT_EQ(text("ui_root/attributes/page/bars/19/value"), "0%");
    EXPECT_FALSE(shown("ui_root/attributes/page/bars/19/back/fill"));
    const auto width = [](const char* path) {
        return find_any(path)->get_component<engine::UISprite>()->width();
    };
    const int full = width("ui_root/attributes/page/bars/23/back");
    EXPECT_EQ(width("ui_root/attributes/page/bars/23/back/fill"), full);
    EXPECT_EQ(width("ui_root/attributes/page/bars/24/back/fill"), full / 2);
    EXPECT_EQ(width("ui_root/attributes/page/bars/20/back/fill"), full);
    EXPECT_EQ(text("ui_root/attributes/page/bars/20/value"), "95%");
    // Four numbers and eight bars, each in its own group; no row of another type.
    EXPECT_EQ(find_any("ui_root/attributes/page/numbers")->children().size(), 4u);
    EXPECT_EQ(find_any("ui_root/attributes/page/bars")->children().size(), 8u);

    // An attribute the record no longer holds keeps what its row showed.
    values = ordered_map<int>();
    page->OpenView(nullptr);
    EXPECT_EQ(text("ui_root/attributes/page/numbers/1/value"), "7");
    press("ui_root/attributes/page/close");
    EXPECT_FALSE(shown("ui_root/attributes/page"));
    EXPECT_TRUE(hud->active_self());
}

}  // namespace
}  // namespace room_ui::testing
