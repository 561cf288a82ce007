// The walk over the time the game was closed: from the stored clock, in steps of 250 s, each step
// looking up its slot and choosing and committing the slot's activity when the slot changed, with
// every midnight on the way a new game day. Ten days at most, so at most 3,457 steps.

#include <charconv>
#include <cstdint>

#include "core/game_player.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "life/ManagerCtrl.h"
#include "life/day_keys.h"
#include "life/schedule.h"
#include "life/schedule_windows.h"

int schedule::seconds_away() {
    const std::string text = engine::prefs().get_string(day_keys::world_time);
    std::int64_t then = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), then);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::log_errorf("schedule: stored \"world_time\" \"{}\" is not a time; no time has passed", text);
        return 0;
    }
    const std::int64_t ms = static_cast<std::int64_t>(timer::now()) - then;
    if (ms >= std::int64_t{kMaxSecondsAway} * 1000) return kMaxSecondsAway;
    if (ms < 0) {
        if (ms <= -1000)
            engine::logf("schedule: the clock is {} s behind the last stored time; no time has passed",
                         -ms / 1000);
        return 0;
    }
    return static_cast<int>(ms / 1000);
}

void schedule::time_init() {
    engine::PrefStore& store = engine::prefs();
    engine::PrefBatch save_point(store);  // the walk is stored whole or not at all
    ManagerCtrl* m = ManagerCtrl::_instance.get();
    const int away = seconds_away();
    if (m) {
        m->LastLoginInterval(away);
        m->LastGameTimeInterval(away);
    }
    const int stored = store.get_int(day_keys::game_time);
    get_task(stored);
    const int committed = store.get_int(day_keys::now_task_id, -1);
    const s_t_task slot = m_now_task;

    // The stored slot still runs: nothing to choose, the stored action plays again when the ticks start.
    if (committed == slot.m_id && stored + away < slot.m_end_time) {
        store.set_int(day_keys::game_time, clock_now());
        store.set_string(day_keys::world_time, std::to_string(timer::now()));
        if (m) m->GameUpdateTime(stored + away);
        return;
    }

    int at = stored;
    int left = away;
    if (committed == slot.m_id) {  // the stored slot ended while away: walk on from its end
        at = slot.m_end_time;
        left = stored + away - slot.m_end_time;
    }
    _task_type = committed;
    int shown = stored;
    bool stopped = false;
    while (left > kCatchUpStep) {
        m_task_index = 1;
        at = game_time(at + kCatchUpStep);
        get_task(at);
        if (m_now_task.m_id != _task_type) {
            IsNeed = false;
            if (!time_action(at, first_type(m_now_task))) {
                shown = m_now_task.m_start_time;
                store.delete_key(day_keys::now_action_name);
                m_now_schedule = s_t_schedule{};
                stopped = true;
                break;
            }
        }
        left -= kCatchUpStep;
        shown = at;
    }
    if (!stopped) {
        m_task_index = 1;
        const int last = game_time(at + left);
        get_task(last);
        if (m_now_task.m_id == _task_type) {
            shown = last;
        } else {
            IsNeed = false;
            if (time_action(last, first_type(m_now_task))) shown = last;
        }
    }
    if (m) m->GameUpdateTime(shown);
    store.set_int(day_keys::game_time, clock_now());
    store.set_string(day_keys::world_time, std::to_string(timer::now()));
    // The walk is stored as done: what it used up and changed is saved with it.
    game_player::_instance().write_save_document();
}
