// The hub's periodic play-time check: while the room is open, a player without an adult record has
// the seconds played counted into today's total every 32 s of real time (and when the app pauses or
// quits), is warned once when ten minutes are left, and is shown a dialog that closes the game at
// night, when the day's allowance is used up, or when the device date was set back. The dialog has
// only its OK button, and a game still running at the next step is closed then.

#include <algorithm>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/timer.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"

namespace {

// 3: the dialog's expression picture.
constexpr int kDialogPicture = 3;
constexpr int kSecondsPerDay = 86400;

void show_warning_dialog(int seconds_left) {
    std::string content = language_text("fcm_notice06");
    if (const auto at = content.find("{0}"); at != std::string::npos) {
        content.replace(at, 3, std::to_string(std::max(0, seconds_left) / 60));
    }
    sys::Select_dialog_box("提示", content, "确定", std::make_shared<s_message>(""), kDialogPicture);
}

}  // namespace

void sys::StartUpdateCalculation() {
    if (game_player::_instance().has_adult_record()) return;
    SetStartGameTime();
    m_counting_play_time = true;
    start_task(UpdateCalculation());
}

engine::Task sys::UpdateCalculation() {
    show_online_time = false;
    // Real seconds: a game speed of 0 must not stop the clock of a minor.
    do {
        co_await engine::wait_real_seconds(kPlayTimeCheckPeriod);
    } while (UpdateTimers());
    m_counting_play_time = false;
}

void sys::SetStartGameTime() {
    start_game_time = timer::time_today();
}

std::optional<int> sys::count_play_time() {
    game_player& player = game_player::_instance();
    const int days = timer::IsUpdateDay(std::to_string(player.GetLogineDay()));
    if (days < 0) return std::nullopt;
    const int now = timer::time_today();
    // A clock set back within the day adds nothing; on a new day only its own seconds count, those
    // since the last count or since midnight, whichever is less.
    int played = 0;
    if (days == 0) {
        played = player.GetLogineTime() + std::max(0, now - start_game_time);
    } else {
        const int since_count =
            now >= start_game_time ? now - start_game_time : now + kSecondsPerDay - start_game_time;
        played = std::min(since_count, now);
    }
    start_game_time = now;
    engine::PrefBatch count(engine::prefs());  // the time and the day it belongs to, together
    player.SetLogineTime(played);
    player.SetLogineDay();
    return played;
}

void sys::ask_to_quit(const std::string& content) {
    m_asked_to_quit = true;
    Select_dialog_box("提示", content, "确定", std::make_shared<s_message>(kCloseGameKey), kDialogPicture,
                      /*answer_required=*/true);
}

bool sys::UpdateTimers() {
    if (m_asked_to_quit) {
        // The dialog cannot be closed any other way, but the game must end even if it is left open.
        engine::log("play time: the quit dialog was not answered; the game closes");
        engine::device().request_quit();
        return false;
    }
    game_player& player = game_player::_instance();
    if (player.has_adult_record()) return false;
    const bool sleep = game_player::IsSleepTime();
    const std::optional<int> played = count_play_time();
    if (!played) {
        player.SetLogineDay();
        ask_to_quit("检测日期有私自更改");
        return true;
    }
    engine::logf("play time today: {} s", *played);
    const int allowance = game_player::TimeLeft();
    if (*played >= allowance) {
        ask_to_quit(language_text("fcm_notice02"));
        return true;
    }
    if (allowance - *played <= kPlayTimeWarning && !show_online_time) {
        show_warning_dialog(allowance - *played);
        show_online_time = true;
    }
    if (sleep) ask_to_quit(language_text("fcm_notice01"));
    return true;
}

void sys::on_application_pause(bool paused) {
    if (!m_counting_play_time) return;
    if (paused) {
        (void)count_play_time();
    } else {
        SetStartGameTime();  // the time away is not play
    }
}

void sys::on_application_quit() {
    if (m_counting_play_time) (void)count_play_time();
}
