/*
 * Announces the passing of time on the message bus. Every update goes through post_update, which
 * measures the seconds since UpdateCalculateTime and then moves that mark to the present, so no
 * stretch of time is counted twice.
 */
#include "life/GameTimeManager.h"

#include "core/cmessage_center.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/scene/engine.h"

namespace {

std::uint64_t now_seconds() {
    return timer::now() / 1000;
}

}  // namespace

void GameTimeManager::awake() {
    if (claim_instance()) Init();
}

void GameTimeManager::on_destroy() {
    (void)release_instance();
}

void GameTimeManager::Init() {
    timeCalculate =
        m_timeCalculate.ReturnTimeDifferenceMinuteValue(game_player::_instance().GetLastGmaeTime());
    virtuaTime = m_gameVirtualTime.GetVirtuaTime(timeCalculate);
}

void GameTimeManager::on_enable() {
    if (!is_instance()) return;
    // The mark is set before the first post, so that post carries about zero seconds; the time
    // away travels separately in the start message that follows it.
    UpdateCalculateTime = now_seconds();
    UpdateGameTime();
    StartGameTimeCalculate();
}

void GameTimeManager::update() {
    if (!is_instance()) return;
    countdown -= engine::time().delta();
    // A post needs the countdown below zero; exactly zero still waits a frame.
    if (countdown >= 0) return;
    countdown = kPeriod;
    virtuaTime = m_gameVirtualTime.GetVirtuaTime(now_seconds() - UpdateCalculateTime);
    post_update();
}

void GameTimeManager::on_application_pause(bool paused) {
    // Only resuming posts. The mark still dates from before the pause, so the paused time is
    // included.
    if (paused || !is_instance()) return;
    countdown = kPeriod;
    UpdateGameTime();
}

void GameTimeManager::UpdateGameTime() {
    post_update();
}

void GameTimeManager::post_update() {
    const std::uint64_t now = now_seconds();
    std::uint64_t elapsed = 0;
    // Compared before subtracting, as the unsigned difference would wrap to a huge number.
    if (now >= UpdateCalculateTime) {
        elapsed = now - UpdateCalculateTime;
    } else {
        engine::logf("GameTimeManager: the device clock went back {} s; no time has passed",
                     UpdateCalculateTime - now);
    }
    auto update = std::make_shared<s_message>("Update_game_time");
    update->m_string = {virtuaTime};
    update->m_long = {static_cast<std::int64_t>(elapsed)};
    cmessage_center::post(std::move(update));
    UpdateCalculateTime = now;
}

void GameTimeManager::StartGameTimeCalculate() {
    auto start = std::make_shared<s_message>("Start_game_timeCalculate");
    start->m_string = {std::to_string(timeCalculate), virtuaTime};
    cmessage_center::post(std::move(start));
}
