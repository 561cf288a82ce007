// A bought skip on the repository's tables: the next slot begins at once and holds until the device
// clock reaches the skipped slot's end, also across a restart; the last slot of the day skips into
// the next game day once; nothing is skipped once a slot is over; a damaged skip is dropped.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/timer.h"
#include "life/test_day.h"

namespace {

constexpr int kStudySlot = 5;  // 08:30 to 11:30
constexpr int kLunchSlot = 6;  // 11:30 to 12:30

class JumpTest : public test_day::DayTest {
  protected:
    // A returning player's day running since `hour`:`minute`.
    ManagerCtrl& day_from(int hour, int minute) {
        clock().set_local(engine::DateTime::make(2026, 3, 14, hour, minute, 0));
        returning_player(4);
        ManagerCtrl& day = make_day(false);
        run_for(3, 0.1f);
        (void)scripts_requested();
        return day;
    }
    [[nodiscard]] int slot_committed() { return store().get_int(day_keys::now_task_id); }
};

TEST_F(JumpTest, TheNextSlotRunsFromNowUntilTheSkippedOneWouldHaveEnded) {
    ManagerCtrl& day = day_from(10, 0);
    ASSERT_EQ(slot_committed(), kStudySlot);
    EXPECT_EQ(day.m_schedule->seconds_left_in_slot(), 5397);

    ASSERT_TRUE(day.JumpToNextNode());
    run_for(1, 0.1f);
    EXPECT_EQ(slot_committed(), kLunchSlot);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,lunch"}));
    EXPECT_EQ(store().get_int(day_keys::game_time), 41400) << "the clock stands at the study's end";

    // Ticks until 11:30 keep lunch without choosing again; then the device's clock goes on.
    run_for(41400 - 36004 - 30, 20);
    EXPECT_EQ(scripts_requested(), std::vector<std::string>{});
    EXPECT_TRUE(store().has_key(day_keys::skipped_slot));
    run_for(120, 20);
    EXPECT_FALSE(store().has_key(day_keys::skipped_slot));
    EXPECT_EQ(slot_committed(), kLunchSlot);
    EXPECT_GT(store().get_int(day_keys::game_time), 41400);
    EXPECT_EQ(scripts_requested(), std::vector<std::string>{}) << "lunch goes on";
}

TEST_F(JumpTest, ARestartWhileTheSkipLastsKeepsTheNextSlot) {
    ManagerCtrl& day = day_from(10, 0);
    ASSERT_TRUE(day.JumpToNextNode());
    run_for(1, 0.1f);
    (void)scripts_requested();

    quit_and_come_back(1800);  // 10:30
    EXPECT_EQ(slot_committed(), kLunchSlot);
    EXPECT_EQ(store().get_int(day_keys::game_time), 41400);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,lunch"}))
        << "played again, not chosen";
}

TEST_F(JumpTest, SkippingTheLastSlotStartsTheNextDayOnce) {
    ManagerCtrl& day = day_from(23, 0);
    ASSERT_EQ(store().get_int(day_keys::days), 1);
    ASSERT_TRUE(day.JumpToNextNode());
    run_for(1, 0.1f);
    EXPECT_EQ(store().get_int(day_keys::days), 2);
    EXPECT_EQ(slot_committed(), 1) << "the night's sleep";
    run_for(3600 + 120, 20);  // past the device's midnight
    EXPECT_FALSE(store().has_key(day_keys::skipped_slot));
    EXPECT_EQ(store().get_int(day_keys::days), 2) << "midnight was counted at the skip";
}

TEST_F(JumpTest, NothingIsSkippedWhereNothingIsLeft) {
    ManagerCtrl& day = day_from(10, 0);
    day.m_schedule->StopTimeUpdate();  // a scene holds the ticks while the study ends
    clock().advance_seconds(5500);
    EXPECT_EQ(day.m_schedule->seconds_left_in_slot(), 0);
    EXPECT_FALSE(day.JumpToNextNode());
    EXPECT_FALSE(store().has_key(day_keys::skipped_slot));
}

TEST_F(JumpTest, ADamagedOrFarSkipIsDroppedWithALine) {
    for (const std::string& stored :
         {std::string("soon/41400"), fmt::format("{}/41400", timer::now() + 2 * 86'400'000ull)}) {
        SCOPED_TRACE(stored);
        store().set_string(day_keys::skipped_slot, stored);
        engine::LogCapture log;
        EXPECT_EQ(schedule::clock_now(), timer::run_time_today());
        EXPECT_FALSE(store().has_key(day_keys::skipped_slot));
        EXPECT_FALSE(log.lines().empty());
    }
}

}  // namespace
