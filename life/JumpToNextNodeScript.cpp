/*
 * Offers, prices and carries out a paid skip of the schedule's running slot. Opening the dialog
 * and paying both go through CalculationTime, which stores the time left in remaining and its
 * price in depleteDia, then restarts the countdown. The countdown redraws the clock labels only;
 * the price on show stays that of the opening, and "ok" works it out again before taking anything.
 * Each count replaces the tasks of the one before, so at most one countdown runs.
 */
#include "life/JumpToNextNodeScript.h"

#include <cmath>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "life/ManagerCtrl.h"
#include "life/day_neighbours.h"
#include "life/schedule.h"

namespace {

void set(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->set_text(text);
}

// What is left of the running slot by the schedule's clock; 0 outside normal play or without a day.
int seconds_left() {
    const ManagerCtrl* day = ManagerCtrl::_instance.get();
    if (!day || !day->m_schedule || !ManagerCtrl::IsGameNormalRuntime()) return 0;
    return day->m_schedule->seconds_left_in_slot();
}

}  // namespace

void JumpToNextNodeScript::describe(engine::Fields& f) {
    f.add("m_gui", &JumpToNextNodeScript::m_gui);
    f.add("m_hade_1", &JumpToNextNodeScript::m_hade_1);
    f.add("m_time_1", &JumpToNextNodeScript::m_time_1);
    f.add("m_time_2", &JumpToNextNodeScript::m_time_2);
    f.add("m_time_3", &JumpToNextNodeScript::m_time_3);
    f.add("m_des", &JumpToNextNodeScript::m_des);
    f.add("m_des2", &JumpToNextNodeScript::m_des2);
}

void JumpToNextNodeScript::describe_methods(engine::Methods& m) {
    m.add("openDialog", &JumpToNextNodeScript::openDialog);
    m.add("click", &JumpToNextNodeScript::click);
}

int JumpToNextNodeScript::price_of(int seconds) {
    if (seconds <= 0) return 0;
    // Single precision, as the prices were set: 0.15 x 100 is a little above 15.
    const float q = static_cast<float>(seconds / 3);
    // The bands meet at their edges, so the price does not jump there: at 1800 s q is 600 and both
    // formulas give 90, at 5400 s q is 1800 and both give 234. One or two seconds divide to q = 0
    // and cost nothing.
    float price = 0;
    if (seconds < 1800) {
        price = 0.15f * q;
    } else if (seconds < 5400) {
        price = 90 + 0.12f * (q - 600);
    } else {
        price = 234 + 0.07f * (q - 1800);
    }
    return static_cast<int>(std::ceil(price));
}

void JumpToNextNodeScript::CalculationTime() {
    // An older countdown would go on writing its own time into the same labels.
    stop_all_tasks();
    remaining = seconds_left();
    depleteDia = price_of(remaining);
    (void)start_task(UpdateJumpNodeShowTime(remaining));
}

void JumpToNextNodeScript::openDialog() {
    if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/Page Jump-2");
    // Hidden first, so that a refusal below leaves no dialog of an earlier opening on the screen.
    if (m_gui) m_gui->set_active(false);
    CalculationTime();
    if (remaining <= 0) {
        sys::prompt_dialog_box(language_text("time_icon04"));
        return;
    }
    set(m_hade_1, language_text("time_icon01"));
    set(m_des, std::to_string(depleteDia));
    set(m_des2, language_text("time_icon03"));
    if (m_gui) m_gui->set_active(true);
}

engine::Task JumpToNextNodeScript::UpdateJumpNodeShowTime(int seconds) {
    // The slot runs on the device's clock, so the count goes down a second a second.
    for (; seconds > 0; --seconds) {
        show_left(seconds);
        co_await engine::wait_seconds(1);
    }
    if (m_gui) m_gui->set_active(false);
}

void JumpToNextNodeScript::show_left(int seconds) {
    set(m_time_1, fmt::format("{:02}", seconds / 3600));
    set(m_time_2, fmt::format("{:02}", seconds / 60 % 60));
    set(m_time_3, fmt::format("{:02}", seconds % 60));
}

void JumpToNextNodeScript::click(engine::SceneObject* pressed) {
    if (!pressed) return;
    if (pressed->name() == "ok") (void)pay_and_skip();
    // pay_and_skip starts a new countdown through CalculationTime, so the tasks are stopped after
    // it, whether it paid or not.
    stop_all_tasks();
    if (m_gui) m_gui->set_active(false);
}

bool JumpToNextNodeScript::pay_and_skip() {
    CalculationTime();
    ManagerCtrl* day = ManagerCtrl::_instance.get();
    if (remaining <= 0 || !day) {
        sys::prompt_dialog_box(language_text("time_icon04"));
        return false;
    }
    game_player& player = game_player::_instance();
    if (!player.isDiaEnough(depleteDia, {}, nullptr, {}, "Show_Main_m_gui")) return false;
    {
        // The slot ends and the diamonds go in one save point: never one without the other.
        engine::PrefBatch save_point(engine::prefs());
        // The skip goes first because it can still refuse; leaving here keeps the balance as it
        // was.
        if (!day->JumpToNextNode()) return false;
        player.set_dia(player.get_dia() - depleteDia);
    }
    engine::logf("JumpToNextNodeScript: paid {} diamonds to skip {} s", depleteDia, remaining);
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->UpdateDia();
    return true;
}
