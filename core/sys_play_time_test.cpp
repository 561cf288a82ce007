// The hub's periodic play-time check: what each 32-second step counts and stores (and what pausing,
// quitting and restarting count), the one warning, and the dialogs that close the game at the limit,
// at night, after midnight and on a date set back, and the step after them that closes it anyway.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/test_hub.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"

namespace {

using engine::DateTime;

constexpr const char* kAdult = "110101199004051234";
constexpr const char* kMinor = "110101201501011234";
// Frames of a whole second keep the long runs short and every time exact. A step runs 32 s after the
// previous one and its dialog arrives a frame later, so the first window is 33 s and the later ones
// are whole steps.
constexpr float kSecond = 1.0f;

class PlayTimeCheckTest : public test_hub::HubTest {
  protected:
    PlayTimeCheckTest() {
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        time().set_maximum_delta(kSecond);
    }
    // A player with this number and time played today, and the hub started at that moment.
    sys& start_at(const DateTime& local, const char* number, int played) {
        clock().set_local(local);
        game_player& player = game_player::_instance();
        player.SetCertificationCode(number);
        player.SetLogineDay();
        player.SetLogineTime(played);
        sys& hub = make_object("sys").add_component<sys>();
        step(1, kSecond);
        m_heard->messages.clear();
        return hub;
    }
    // The dialogs delivered while `seconds` pass.
    std::vector<std::shared_ptr<s_message>> dialogs_within(double seconds) {
        advance_seconds(seconds, kSecond);
        std::vector<std::shared_ptr<s_message>> out;
        for (auto& m : std::exchange(m_heard->messages, {})) {
            if (m->m_type == "show_select_dialog") out.push_back(m);
        }
        return out;
    }
    static int played() { return engine::prefs().get_int("GetLogineTime", -1); }
    static int stored_day() { return engine::prefs().get_int("GetLogineDay", -1); }
    static std::string text(const std::string& key) { return language_text(key); }

    static void expect_quit_dialog(const s_message& dialog, const std::string& content) {
        EXPECT_EQ(dialog.m_string, (std::vector<std::string>{"提示", content, "确定"}));
        ASSERT_EQ(dialog.m_object.size(), 1u);
        const auto ok = dialog.m_object[0].message();
        ASSERT_TRUE(ok);
        EXPECT_EQ(ok->m_type, "colse_game");
        EXPECT_EQ(dialog.m_ints, std::vector<int>{3});
    }
};

TEST_F(PlayTimeCheckTest, AnAdultIsNotCounted) {
    start_at(DateTime::make(2024, 3, 6, 23, 0, 0), kAdult, 7000);
    EXPECT_TRUE(dialogs_within(100).empty());
    EXPECT_EQ(played(), 7000);
}

TEST_F(PlayTimeCheckTest, AWeekdayWarnsOnceThenClosesAtTheAllowance) {
    start_at(DateTime::make(2024, 3, 6, 15, 0, 0), kMinor, 4700);  // Wednesday

    EXPECT_TRUE(dialogs_within(33).empty());
    EXPECT_EQ(played(), 4732);
    EXPECT_TRUE(dialogs_within(64).empty());  // 636 and 604 s left
    EXPECT_EQ(played(), 4796);

    auto warning = dialogs_within(32);  // 572 s left
    ASSERT_EQ(warning.size(), 1u);
    EXPECT_EQ(warning[0]->m_string[1], "今天的游戏时间还剩9分钟。");
    ASSERT_EQ(warning[0]->m_object.size(), 1u);
    EXPECT_EQ(warning[0]->m_object[0].message()->m_type, "");  // OK posts nothing

    // 5400 is reached at the 22nd step: no second warning on the way.
    auto closing = dialogs_within(32 * 18);
    ASSERT_EQ(closing.size(), 1u);
    expect_quit_dialog(*closing[0], text("fcm_notice02"));
    EXPECT_EQ(played(), 4700 + 22 * 32);

    // The next step closes the game the player did not close, and the check ends there.
    EXPECT_FALSE(engine::device().is_quit_requested());
    EXPECT_TRUE(dialogs_within(32).empty());
    EXPECT_TRUE(engine::device().is_quit_requested());
    EXPECT_TRUE(log().contains("the quit dialog was not answered"));
    EXPECT_TRUE(dialogs_within(100).empty());
    EXPECT_EQ(played(), 4700 + 22 * 32);
}

TEST_F(PlayTimeCheckTest, SaturdayAllowsTheLongerDay) {
    start_at(DateTime::make(2024, 3, 9, 15, 0, 0), kMinor, 5400);
    EXPECT_TRUE(dialogs_within(65).empty());
    EXPECT_EQ(played(), 5464);
}

TEST_F(PlayTimeCheckTest, PlayingPastTenAtNightCloses) {
    start_at(DateTime::make(2024, 3, 6, 21, 59, 50), kMinor, 0);
    auto closing = dialogs_within(33);
    ASSERT_EQ(closing.size(), 1u);
    expect_quit_dialog(*closing[0], text("fcm_notice01"));
    EXPECT_EQ(played(), 32);
}

TEST_F(PlayTimeCheckTest, MidnightStartsTheNewDayWithItsOwnSeconds) {
    start_at(DateTime::make(2024, 3, 9, 23, 59, 50), kMinor, 3000);
    auto closing = dialogs_within(33);
    EXPECT_EQ(played(), 23);  // the seconds before midnight are not added, those after it are
    EXPECT_EQ(stored_day(), 20240310);
    ASSERT_EQ(closing.size(), 1u);
    expect_quit_dialog(*closing[0], text("fcm_notice01"));
}

TEST_F(PlayTimeCheckTest, TheDateSetBackClosesAndStoresToday) {
    start_at(DateTime::make(2024, 3, 6, 15, 0, 0), kMinor, 1000);
    EXPECT_TRUE(dialogs_within(33).empty());
    clock().set_local(DateTime::make(2024, 3, 5, 15, 0, 40));
    auto closing = dialogs_within(32);
    ASSERT_EQ(closing.size(), 1u);
    expect_quit_dialog(*closing[0], "检测日期有私自更改");
    EXPECT_EQ(stored_day(), 20240305);
    EXPECT_EQ(played(), 1032);  // the time played stays
    EXPECT_TRUE(dialogs_within(100).empty());
}

TEST_F(PlayTimeCheckTest, AClockSetBackWithinTheDayAddsNothing) {
    start_at(DateTime::make(2024, 3, 6, 15, 0, 0), kMinor, 1000);
    clock().set_local(DateTime::make(2024, 3, 6, 14, 0, 0));
    EXPECT_TRUE(dialogs_within(33).empty());
    EXPECT_EQ(played(), 1000);
    EXPECT_TRUE(dialogs_within(32).empty());
    EXPECT_EQ(played(), 1032);
}

// The quit dialog asks for an answer: its request says so, and only its OK posts "colse_game".
TEST_F(PlayTimeCheckTest, TheQuitDialogMustBeAnswered) {
    start_at(DateTime::make(2024, 3, 6, 21, 59, 50), kMinor, 0);
    auto closing = dialogs_within(33);
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0]->m_bools, std::vector<bool>{true});
}

TEST_F(PlayTimeCheckTest, AGameSpeedOfZeroStillCounts) {
    sys& hub = start_at(DateTime::make(2024, 3, 6, 15, 0, 0), kMinor, 100);
    hub.m_game_speed = 0;
    EXPECT_TRUE(dialogs_within(33).empty());
    EXPECT_EQ(played(), 100 + 32);
}

// Pausing counts up to the pause and leaves the time away out; quitting counts up to the quit.
TEST_F(PlayTimeCheckTest, PauseAndQuitCountTheSecondsSinceTheLastStep) {
    start_at(DateTime::make(2024, 3, 6, 15, 0, 0), kMinor, 100);
    advance_seconds(20, kSecond);
    engine().application_pause(true);
    EXPECT_EQ(played(), 120);
    clock().set_local(DateTime::make(2024, 3, 6, 16, 0, 0));  // an hour in the background
    engine().application_pause(false);
    advance_seconds(10, kSecond);
    engine().application_quit();
    EXPECT_EQ(played(), 130);
}

// Ten runs of 20 s, each shorter than a step, on the player's own store file.
TEST_F(PlayTimeCheckTest, TenRestartsOfTwentySecondsAddUp) {
    clock().set_local(DateTime::make(2024, 3, 6, 15, 0, 0));
    for (int run = 0; run < 10; ++run) {
        restart_run();
        engine::use_player_prefs();
        start_bus();
        game_player& player = game_player::_instance();
        if (run == 0) player.SetCertificationCode(kMinor);
        make_hub();
        advance_seconds(20, kSecond);
        engine().application_quit();
    }
    restart_run();
    engine::use_player_prefs();
    EXPECT_EQ(played(), 200);
}

}  // namespace
