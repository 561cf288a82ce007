// The hub's periodic play-time check: while the room is open, a player without an adult record has
// the seconds played counted into today's total every 32 s, is warned once when ten minutes are left,
// and is shown a dialog that closes the game at night, when the day's allowance is used up, or when
// the device date was set back.

#include <algorithm>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/timer.h"
#include "engine/log.h"

namespace {

// 3: the dialog's expression picture.
constexpr int kDialogPicture = 3;

std::string language(const std::string& key) {
    return game_data::_instance().get_t_language(key).value_or("");
}

void show_quit_dialog(const std::string& content) {
    sys::Select_dialog_box("提示", content, "确定", std::make_shared<s_message>("colse_game"), kDialogPicture);
}

void show_warning_dialog(int seconds_left) {
    std::string content = language("fcm_notice06");
    if (const auto at = content.find("{0}"); at != std::string::npos) {
        content.replace(at, 3, std::to_string(std::max(0, seconds_left) / 60));
    }
    sys::Select_dialog_box("提示", content, "确定", std::make_shared<s_message>(""), kDialogPicture);
}

}  // namespace

void sys::StartUpdateCalculation() {
    if (game_player::has_adult_record()) return;
    SetStartGameTime();
    start_task(UpdateCalculation());
}

engine::Task sys::UpdateCalculation() {
    show_online_time = false;
    do {
        co_await engine::wait_seconds(kPlayTimeCheckPeriod);
    } while (UpdateTimers());
}

void sys::SetStartGameTime() { start_game_time = timer::time_today(); }

bool sys::UpdateTimers() {
    if (game_player::has_adult_record()) return false;
    const bool sleep = game_player::IsSleepTime();
    const int days = timer::IsUpdateDay(std::to_string(game_player::GetLogineDay()));
    if (days < 0) {
        game_player::SetLogineDay();
        show_quit_dialog("检测日期有私自更改");
        return false;
    }
    // A new day starts at 0; a clock set back within the day adds nothing.
    const int now = timer::time_today();
    const int played = days == 0 ? game_player::GetLogineTime() + std::max(0, now - start_game_time) : 0;
    engine::logf("play time today: {} s", played);
    start_game_time = now;
    const int allowance = game_player::TimeLeft();

    std::optional<std::string> quit;
    if (played < allowance) {
        if (allowance - played <= kPlayTimeWarning && !show_online_time) {
            show_warning_dialog(allowance - played);
            show_online_time = true;
        }
        if (sleep) quit = language("fcm_notice01");
    } else {
        quit = language("fcm_notice02");
    }
    game_player::SetLogineTime(played);
    game_player::SetLogineDay();
    if (!quit) return true;
    show_quit_dialog(*quit);
    return false;
}
