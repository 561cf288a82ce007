// The walk over the time the game was closed, on the repository's tables: a restart inside the same
// slot, walks of the steps the rule gives, ten days at most, and clocks and stores that do not make
// sense.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/timer.h"
#include "engine/log.h"
#include "life/test_day.h"

namespace {

constexpr int kStudySlot = 5;  // 08:30 to 11:30

class CatchUpTest : public test_day::DayTest {
  protected:
    // A returning player who left at `left` (seconds of the day) on the same day as the clock, in slot
    // `slot` playing `script`, and comes back at `back` seconds of the day `days` later.
    void left_at(int left, int slot, const std::string& script, int back, int days = 0) {
        returning_player(4);
        clock().set_local(engine::DateTime::make(2026, 3, 14, left / 3600, left / 60 % 60, left % 60));
        store().set_string(day_keys::world_time, std::to_string(timer::now()));
        store().set_int(day_keys::game_time, left);
        store().set_int(day_keys::now_task_id, slot);
        store().set_string(day_keys::now_action_name, script);
        store().set_int(day_keys::days, 1);
        clock().set_local(engine::DateTime::make(2026, 3, 14 + days, back / 3600, back / 60 % 60, back % 60));
        absence_earns(30 * 86400, 1000, 1000);  // the idle collection's projection made when she left
    }
    // The time away the idle collection was paid for (a full pile holds twelve hours).
    [[nodiscard]] static int paid_away() { return reward_layer().GetNowCollectTime(); }
    [[nodiscard]] const std::vector<int>& shown() { return pieces().room_screen.shown_times; }
};

TEST_F(CatchUpTest, RestartInTheSameSlotChoosesNothingAndReplaysTheStoredActivity) {
    left_at(32400, kStudySlot, "schedule,study", 33000);
    make_day();
    run_for(0.6, 0.1f);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().front(), 33000);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,study"}));
    EXPECT_EQ(paid_away(), 600);
    EXPECT_EQ(store().get_int(day_keys::days), 1);
}

TEST_F(CatchUpTest, FiveHundredSecondsPastTheSlotsEndAreTwoSteps) {
    left_at(41000, kStudySlot, "schedule,study", 41900);  // the slot ends at 41400
    make_day();
    run_for(0.6, 0.1f);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().front(), 41900);
    EXPECT_EQ(store().get_int(day_keys::now_task_id), 6) << "lunch was chosen on the way";
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,lunch"}));
}

TEST_F(CatchUpTest, ThirtyDaysAwayWalkTenDays) {
    left_at(36000, kStudySlot, "schedule,study", 36000, 30);
    make_day();
    run_for(0.6, 0.1f);
    EXPECT_EQ(store().get_int(day_keys::days), 11);
    EXPECT_EQ(paid_away(), 43200) << "the pile is full";
    EXPECT_EQ(count("CurrentTime"), 10) << "a food wish for each new day";
    // Saved with the walk, so a game killed right after it loses none of it.
    nlohmann::json stored = nlohmann::json::parse(store().get_string(game_player::kSaveKey));
    nlohmann::json now = nlohmann::json::parse(player().Collecting_Data());
    EXPECT_EQ(stored["m_attribute_int"], now["m_attribute_int"]);
    EXPECT_EQ(stored["m_feedback"], now["m_feedback"]);
}

TEST_F(CatchUpTest, AClockSetBackOrAStoreThatDoesNotReadCountsAsNoTime) {
    struct case_t {
        const char* what;
        const char* world_time;  // null: an hour ahead of the clock
        const char* logged;
    };
    for (const case_t c : {case_t{"the clock went back", nullptr, "behind the last stored time"},
                           case_t{"a damaged store", "63909x", "is not a time"}}) {
        SCOPED_TRACE(c.what);
        restart_run();
        start_bus();
        calls.clear();
        left_at(36000, kStudySlot, "schedule,study", 36000);
        store().set_string(day_keys::world_time, c.world_time ? std::string(c.world_time)
                                                              : std::to_string(timer::now() + 3'600'000));
        engine::LogCapture log;
        make_day();
        run_for(0.6, 0.1f);
        EXPECT_EQ(paid_away(), 0);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(store().get_int(day_keys::now_task_id), kStudySlot) << "nothing was walked";
        EXPECT_NEAR(static_cast<double>(std::stoull(store().get_string(day_keys::world_time))),
                    static_cast<double>(timer::now()), 1000.0)
            << "counted from now on";
    }
}

TEST_F(CatchUpTest, AStoredClockPastADayIsReadAsATimeOfDay) {
    left_at(36000, kStudySlot, "schedule,study", 36000);
    store().set_int(day_keys::game_time, 86400 + 36000);
    engine::LogCapture log;
    make_day();
    run_for(0.6, 0.1f);
    EXPECT_TRUE(log.contains("is not a time of day"));
    EXPECT_EQ(store().get_int(day_keys::days), 1) << "no day was counted for it";
}

TEST_F(CatchUpTest, ResumingRunsOneTickWithoutWalking) {
    left_at(85800, 13, "schedule,bedtime", 85800);  // 23:50
    make_day();
    run_for(1, 0.1f);
    engine().application_pause(true);
    calls.clear();
    (void)scripts_requested();
    clock().advance_seconds(1200);  // past midnight
    const int away = int((timer::now() - std::stoull(store().get_string(day_keys::world_time))) / 1000);
    const int paid = paid_away();
    engine().application_pause(false);
    EXPECT_EQ(paid_away(), paid) << "handed over after 0.05 s";
    run_for(0.1, 0.05f);
    EXPECT_EQ(paid_away(), paid + away);
    EXPECT_EQ(store().get_int(day_keys::days), 2);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,sleep"})) << "the slot at resume";
}

}  // namespace
