// The virtual clock's announcements on the bus: when they come and the seconds they carry, a device
// clock set back included.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/test_hub.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "life/GameTimeManager.h"
#include "life/day_keys.h"

namespace {

class GameTimeManagerTest : public test_hub::HubTest {
  protected:
    // The clock is pinned at 14:30:15.400, so the seconds and virtual times expected below can be
    // worked out exactly.
    GameTimeManagerTest() { clock().set_local(engine::DateTime::make(2026, 3, 14, 14, 30, 15, 400)); }

    // The "Update_game_time" posts delivered since the last look: [virtual time, seconds].
    std::vector<std::pair<std::string, std::int64_t>> updates() {
        std::vector<std::pair<std::string, std::int64_t>> out;
        // Taking the delivered messages also uses up those of other types, so a test that needs
        // them must call delivered() itself.
        for (const auto& m : delivered()) {
            if (m->m_type == "Update_game_time") out.emplace_back(m->m_string.at(0), m->m_long.at(0));
        }
        return out;
    }
};

TEST_F(GameTimeManagerTest, AnnouncesWhenEnabledThenEveryTenSeconds) {
    (void)game_player::_instance();  // made first: a new record wipes the store
    engine::prefs().set_string(day_keys::last_game_time, "2026/3/14/14/28/0");
    GameTimeManager& clock_driver = make_object("GameTimeManager").add_component<GameTimeManager>();
    // From 14:28:00 to 14:30:15 is 135 seconds. The value is there straight after the component is
    // added, without a frame having run.
    EXPECT_EQ(clock_driver.timeCalculate, 135u);
    std::vector<std::shared_ptr<s_message>> first = delivered();
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0]->m_type, "Update_game_time");
    // The first virtual time is 6:00 because the clock is started with anchor hour 2 and runs
    // three times as fast.
    EXPECT_EQ(first[0]->m_string.at(0), "6/0");
    EXPECT_EQ(first[0]->m_long.at(0), 0);
    EXPECT_EQ(first[1]->m_type, "Start_game_timeCalculate");
    EXPECT_EQ(first[1]->m_string, (std::vector<std::string>{"135", "6/0"}));

    // Stops just short of the ten-second period; the next 0.3 s carries the countdown below zero
    // and gives exactly one post.
    advance_seconds(9.9, 0.1f);
    EXPECT_TRUE(updates().empty());
    advance_seconds(0.3, 0.1f);
    const auto tenth = updates();
    ASSERT_EQ(tenth.size(), 1u);
    EXPECT_EQ(tenth[0].second, 10);
    EXPECT_EQ(tenth[0].first, "6/1") << "ten real seconds are thirty virtual ones";
    advance_seconds(20 * 60, 1);  // twenty real minutes are a virtual hour
    EXPECT_EQ(clock_driver.virtuaTime, "7/0");
}

TEST_F(GameTimeManagerTest, AResumeCarriesThePausedTimeAndAClockSetBackCountsNothing) {
    make_object("GameTimeManager").add_component<GameTimeManager>();
    (void)delivered();
    // Moves the device clock without running frames, so no periodic post falls in between and the
    // resume has to carry all 300 seconds.
    clock().advance_seconds(300);
    engine().application_pause(true);
    engine().application_pause(false);
    auto resumed = updates();
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].second, 300);

    engine::LogCapture log;
    clock().advance_seconds(-3600);
    // The ten seconds that pass do not make up for the hour taken away, so the clock still reads
    // earlier than the last post and the elapsed time is zero. The extra 0.2 s gets the countdown
    // past zero.
    advance_seconds(10.2, 0.1f);
    auto back = updates();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].second, 0);
    EXPECT_TRUE(log.contains("went back"));
    // The previous post moved the mark to the set-back time, so counting resumes normally at once.
    advance_seconds(10, 0.1f);
    auto after = updates();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].second, 10) << "counted from the new time";
}

TEST_F(GameTimeManagerTest, ASecondOneStaysSilent) {
    make_object("first").add_component<GameTimeManager>();
    make_object("second").add_component<GameTimeManager>();
    int posts = 0;
    // The second component fails to claim the instance, so its enabling posts nothing and the
    // total stays at one.
    for (const auto& m : delivered()) posts += m->m_type == "Update_game_time";
    EXPECT_EQ(posts, 1);
}

}  // namespace
