// Whole days on the repository's tables and the fake clock: what each slot plays and records, and a
// player who quits in the morning and comes back in the evening, or three days later, finding the day
// exactly where a player who never left finds it.

#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/timer.h"
#include "engine/audio/audio_source.h"
#include "life/test_day.h"

namespace {

struct slot_played {
    int from;                          // the slot's start, seconds of the day
    std::vector<std::string> scripts;  // what may play there
    int type, dress;                   // "now_schedule_type", "now_dress_type" once it played
};

class DayRunTest : public test_day::DayTest {
  protected:
    // The idle collection earns by its own clock online and by its projection away (its own tests
    // check that both agree); these runs compare the day alone.
    DayRunTest() { pieces().with_rewards = false; }

    // Every key of the store and the player record's document but its time stamp. Left out: the
    // moment of the last tick, and the keys of what last played (a walked activity is committed, not
    // played, and a hand-over at start plays no activity).
    static std::map<std::string, std::string> state() {
        std::map<std::string, std::string> out;
        nlohmann::json document = nlohmann::json::parse(player().Collecting_Data());
        document.erase("DataTime");
        out[game_player::kSaveKey] = document.dump();
        for (const std::string& key : store().keys()) {
            if (key == day_keys::world_time || key == day_keys::game_time ||
                key == day_keys::now_action_name || key == day_keys::now_schedule_type ||
                key == day_keys::now_dress_type || key == game_player::kSaveKey) {
                continue;
            }
            const engine::PrefValue* v = store().find(key);
            if (const auto* i = std::get_if<std::int32_t>(v)) {
                out[key] = std::to_string(*i);
            } else if (const auto* s = std::get_if<std::string>(v)) {
                out[key] = *s;
            }
        }
        return out;
    }

    // A new player's day, from 06:00 of 2026-03-14, up to `until` seconds after it.
    void live_until(double until) {
        engine::set_random_seed(22);
        clock().set_local(engine::DateTime::make(2026, 3, 14, 6, 0, 0));
        returning_player(4);
        make_day(false);
        run_for(until);
    }
};

TEST_F(DayRunTest, EachSlotOfADayPlaysItsActivityAndRecordsIt) {
    const slot_played day[] = {
        {21600, {"schedule,sleep"}, 7, 40},  // the day starts at 06:00 in the night's slot
        {23400, {"schedule,stretch"}, 1, 50},
        {25200, {"schedule,wash"}, 4, 1},
        {27000, {"schedule,breakfast"}, 6, 1},
        {30600, {"schedule,study"}, 2, 1},
        {41400, {"schedule,lunch"}, 5, 1},
        {45000, {"schedule,relax", "schedule,read", "schedule,dance"}, 11, 1},
        {54000, {"schedule,tea"}, 8, 1},
        {57600, {"schedule,shopping"}, 9, 1},
        {64800, {"schedule,dinner"}, 5, 1},
        {70200, {"schedule,relax", "schedule,read", "schedule,dance"}, 11, 1},
        {75600, {"schedule,shower"}, 4, 40},
        {79200, {"schedule,bedtime"}, 7, 40},
        {0, {"schedule,sleep"}, 7, 40},
    };
    returning_player(4);
    make_day();
    time().set_fixed_delta(2);
    std::vector<std::pair<int, std::string>> played;  // the clock when each request arrived, and the script
    time().set_maximum_delta(20);
    const auto end = timer::now() + 86'400'000ULL + 60'000ULL;
    std::vector<std::pair<int, int>> keys;  // "now_schedule_type" and "now_dress_type" 2 s after each request
    while (timer::now() < end) {
        step(1, 20);
        for (const std::string& script : scripts_requested()) {
            played.emplace_back(timer::run_time_today(), script);
            step(1, 2);
            keys.emplace_back(store().get_int(day_keys::now_schedule_type),
                              store().get_int(day_keys::now_dress_type));
        }
    }
    ASSERT_EQ(played.size(), std::size(day));
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(fmt::format("slot from {}", day[i].from));
        const auto& [at, script] = played[i];
        EXPECT_GE(at, day[i].from);
        EXPECT_LT(at, day[i].from + 60) << "played within a tick or two of the slot's start";
        EXPECT_NE(std::ranges::find(day[i].scripts, script), day[i].scripts.end()) << script;
        EXPECT_EQ(keys[i], std::make_pair(day[i].type, day[i].dress));
    }
    EXPECT_EQ(store().get_int(day_keys::days), 2);
    EXPECT_EQ(ManagerCtrl::_instance->mood_num, 5) << "nothing failed her";
    EXPECT_EQ(count("CurrentTime"), 1);
    const auto* music = sys::_instance->m_play_mus.get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->is_playing()) << "the day's music goes on from activity to activity";
    EXPECT_EQ(music->clip()->name(), "Night");
}

TEST_F(DayRunTest, ComingBackReplaysTheMissedDayLikeNeverLeaving) {
    struct away_case {
        const char* what;
        int days;
    };
    for (const away_case c : {away_case{"the same evening", 0}, away_case{"three days later", 3}}) {
        SCOPED_TRACE(c.what);
        const double evening =
            (18 * 3600 + 5 * 60) - 6 * 3600 + c.days * 86400.0;  // 18:05, counted from 06:00
        restart_run();
        start_bus();
        calls.clear();
        live_until(evening);
        quit_and_come_back(0);
        const std::map<std::string, std::string> stayed = state();

        restart_run();
        start_bus();
        live_until(4 * 3600);  // 10:00
        quit_and_come_back(evening - 4 * 3600);
        const std::map<std::string, std::string> came_back = state();

        EXPECT_EQ(came_back, stayed);
        EXPECT_EQ(came_back.at(day_keys::days), std::to_string(1 + c.days));
    }
}

}  // namespace
