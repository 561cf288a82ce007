/*
 * Turns the clock into a committed activity and hands its script to the day manager. A tick looks
 * up the slot first, and only if that slot is not the stored "now_task_id" does it choose a row,
 * apply its costs and effects, save and hand over. The steps share m_now_task, m_now_schedule and
 * IsNeed, so the lookup must come before the choice and the choice before the handover. A choice
 * that finds nothing falls back to a rest row and then to idling. load_txt() has to fill the
 * tables before the first lookup.
 */
#include "life/schedule.h"

#include <algorithm>
#include <array>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "life/ManagerCtrl.h"
#include "life/day_keys.h"
#include "life/schedule_windows.h"

namespace {

// Items the heroine never runs out of (the shop keeps them at 50): owned in the listed count, never used up.
constexpr int kBasicFood = 2000001;
constexpr int kBasicDrink = 2100001;
// Meals that are only served as a wish: left out of an ordinary meal while another is on offer.
constexpr int kWishOnlyMeals[] = {1000133, 1000116};
constexpr int kHealthCheckedType = 3;

// Null while there is no manager. Callers test for it, so slots are still chosen and stored
// without one, only nothing is shown or played.
ManagerCtrl* manager() {
    return ManagerCtrl::_instance.get();
}

// These types go through EnjoyFood in time_action, which may grant a wish before an ordinary meal
// is drawn.
bool is_meal(int type) {
    return type == 5 || type == 6 || type == 8;
}

// An album key of the activity's icon column; the tables write an empty cell as "0".
bool is_album_key(const std::string& icon) {
    return !icon.empty() && icon != "0";
}

bool names_script(const std::string& need) {
    return !need.empty() && need != "0";
}

}  // namespace

void schedule::describe_methods(engine::Methods& m) {
    // The tick is started and cancelled by this name, so the string must stay the same in
    // StartUpdateTime.
    m.add("time_update", &schedule::time_update);
}

void schedule::start() {
    load_txt();
    engine::PrefStore& store = engine::prefs();
    if (!store.has_key(day_keys::world_time))
        store.set_string(day_keys::world_time, std::to_string(timer::now()));
    if (!store.has_key(day_keys::days)) store.set_int(day_keys::days, 1);
    if (!store.has_key(day_keys::game_time)) {
        // 21600 s is 06:00, the clock of a new game.
        store.set_int(day_keys::game_time, 21600);
    } else if (const int stored = store.get_int(day_keys::game_time); stored < 0) {
        store.set_int(day_keys::game_time, 0);
    } else if (stored >= kSecondsPerDay) {
        // Seconds of a day cannot reach a day; walking on from there would count a new day every step.
        engine::log_errorf("schedule: stored \"game_time\" {} is not a time of day; taken as {}", stored,
                           stored % kSecondsPerDay);
        // The remainder keeps the time of day: 122400 becomes 36000, which is 10:00.
        store.set_int(day_keys::game_time, stored % kSecondsPerDay);
    }
    // As long as no slot has this id, the first lookup finds its slot uncommitted and an activity
    // is chosen.
    if (!store.has_key(day_keys::now_task_id)) store.set_int(day_keys::now_task_id, 9999);
    IsNeed = false;
    need_schedules.reset();
}

void schedule::load_txt() {
    game_data& store = game_data::_instance();
    m_schedules = store.m_schedules;
    m_tasks = store.m_tasks;
}

void schedule::OnStart() {
    start_time();
}

void schedule::start_time() {
    if (engine::prefs().has_key(day_keys::game_time)) {
        time_init();
    } else {
        engine::prefs().set_int(day_keys::game_time, 21600);
    }
}

void schedule::StartUpdateTime() {
    // A second start must not add a second repeating tick.
    cancel_invoke("time_update");
    m_handed_over = false;
    time_update();
    invoke_repeating("time_update", kTickSeconds, kTickSeconds);
    m_ticking = true;
    // After a restart inside the committed slot the tick has nothing to choose and hands nothing
    // over, so the stored activity is started here. If the tick did hand one over, a second call
    // would play it twice.
    if (!m_handed_over) (void)now_schedule();
}

void schedule::StopTimeUpdate() {
    cancel_invoke();
    m_ticking = false;
}

void schedule::on_application_pause(bool paused) {
    // isPause is false until the first call has ended, so a resume reported before any other call
    // only sets the flag.
    if (!paused && isPause && engine::prefs().get_int(day_keys::stage, -1) >= 1) {
        // Read before time_update(), which moves "world_time" to now and would leave no time away
        // to report.
        const int away = seconds_away();
        if (ManagerCtrl* m = manager()) {
            m->LastLoginInterval(away);
            m->LastGameTimeInterval(away);
        }
        time_update();
    }
    isPause = true;
}

void schedule::time_update() {
    engine::PrefStore& store = engine::prefs();
    // A tick is one save point: what a committed activity used up, paid and changed is stored with
    // the slot it was committed for, or none of it is.
    engine::PrefBatch save_point(store);
    ManagerCtrl* m = manager();
    const int t = clock_now();
    // A clock smaller than the stored one means midnight has passed. With 85800 stored and t at
    // 600, game_time2 gets 87000 and begins one new day.
    if (t < store.get_int(day_keys::game_time)) {
        (void)game_time2(t + m_all_day);
        // Stored at once: a tick run inside this one (a choice made again) sees this midnight as passed.
        store.set_int(day_keys::game_time, t);
    }
    get_task(t);
    // The slot's first type is passed to time_action directly, so the fallbacks start at index 1.
    m_task_index = 1;
    if (store.get_int(day_keys::now_task_id, -1) != m_now_task.m_id) {
        IsNeed = false;
        // On failure "now_task_id" keeps its old value, so the next tick tries this slot again.
        if (!time_action(t, first_type(m_now_task))) {
            store.delete_key(day_keys::now_action_name);
            if (m) m->GameUpdateTime(m_now_task.m_start_time);
            store_clock(m_now_task.m_start_time);
            if (m) m->PlayerNideDirector(m_now_task.m_need_action, m_now_schedule);
            return;
        }
        // The slot is stored as committed: what the activity used up and changed is saved with it.
        game_player::_instance().write_save_document();
        m_handed_over = true;
        (void)now_schedule();
    }
    // Cleared only after now_schedule() has read it. The need script is played from stage 4 on,
    // and isStart then goes false so that action() hands over no activity on top of it.
    if (IsNeed) {
        IsNeed = false;
        if (need_schedules && names_script(*need_schedules) && store.get_int(day_keys::stage, -1) >= 4) {
            isStart = false;
            if (m) m->PlayerNideDirector(*need_schedules, m_now_schedule);
            need_schedules.reset();
        }
    }
    if (m) m->GameUpdateTime(t);
    store_clock(t);
}

// Both keys must describe the same moment: the catch-up walk starts at "game_time" and gets its
// length from "world_time".
void schedule::store_clock(int t) {
    engine::prefs().set_int(day_keys::game_time, t);
    engine::prefs().set_string(day_keys::world_time, std::to_string(timer::now()));
}

void schedule::get_task(int t) {
    const s_t_task* holding = nullptr;
    for (const s_t_task& task : m_tasks) {
        if (task_holds(task, t)) holding = &task;  // the last holding row wins
    }
    // If no row holds t, the slot of the previous lookup stays in place.
    if (holding) m_now_task = *holding;
    if (ManagerCtrl* m = manager()) m->NowTask(m_now_task);
}

// An empty need cell has id 0, which get_item_num counts as one owned, so it never blocks a row.
bool schedule::qualifies(const s_t_schedule& row) {
    for (int id : {row.m_need_id_0, row.m_need_id_1, row.m_need_id_2, row.m_need_id_3}) {
        if (get_item_num(id) < 1) return false;
    }
    for (const auto& [id, count] : casts_of(row)) {
        if (get_item_num(id) < count) return false;
    }
    return true;
}

// Returns false only when nothing fits and the slot lists fewer than two types. Every other path
// commits the slot, if need be with a rest row or with nothing, and returns true.
bool schedule::time_action(int t, int type) {
    ManagerCtrl* m = manager();
    m_idle_task = -1;
    // The slot's types in order, then free time; each is tried once.
    const std::size_t most_tries = m_now_task.m_type.size() + 1;
    for (std::size_t tries = 0; tries < most_tries; ++tries) {
        // In free time the player's own choice comes before the random draw.
        if (type == kFreeType && UserSchedule()) return true;
        std::vector<s_t_schedule> candidates;
        for (const s_t_schedule& row : m_schedules) {
            if (row.m_type == type && activity_window_holds(row, t) && qualifies(row))
                candidates.push_back(row);
        }
        if (!candidates.empty()) {
            if (is_meal(type)) {
                IsNeed = true;
                need_schedules.reset();
                m_now_schedule = m ? m->EnjoyFood(type, candidates) : s_t_schedule{};
                if (m_now_schedule.m_cast_id_0 != 0) {  // a wished food, eaten (EnjoyFood used it up)
                    _task_type = m_now_task.m_id;
                    engine::prefs().set_int(day_keys::now_task_id, m_now_task.m_id);
                    // commit() is not called here, because it would use up the food a second time.
                    ChangeAttribute(m_now_schedule.m_attribute_id);
                    return true;
                }
                for (int wish_only : kWishOnlyMeals) {
                    // If both wish-only meals are the whole offer, the first is dropped and the
                    // second stays, so the draw below has a row to pick.
                    if (candidates.size() < 2) break;  // never the last one on offer
                    const auto it = std::ranges::find(candidates, wish_only, &s_t_schedule::m_id);
                    if (it != candidates.end()) candidates.erase(it);
                }
            }
            _task_type = m_now_task.m_id;
            engine::prefs().set_int(day_keys::now_task_id, m_now_task.m_id);
            // The upper bound is exclusive: three candidates give index 0, 1 or 2.
            const int pick = engine::random().range_int(0, static_cast<int>(candidates.size()));
            m_now_schedule = candidates[static_cast<std::size_t>(pick)];
            if (type == kHealthCheckedType || type == kFreeType) {
                game_player& player = game_player::_instance();
                // Checked before commit(), so an activity she cannot do uses up no items.
                if (player.GetHealthValue() || !player.GetHealthValue(m_now_schedule.m_attribute_id)) {
                    return rest_instead();
                }
            }
            IsNeed = false;
            commit(m_now_schedule);
            return true;
        }
        if (names_script(m_now_task.m_need_action)) {
            if (m) m->MoodCalculation(-1);
            IsNeed = true;
            // Only noted here. If a later type commits an ordinary activity, it clears IsNeed and
            // this script is not played.
            need_schedules = m_now_task.m_need_action;
        }
        if (m_now_task.m_type.size() < 2) return false;
        if (type == kFreeType) break;
        // With two types, the first try uses the type passed in, the second m_type[1]. Index 2 is
        // then past the end, so next is 0 and the third and last try is free time. A 0 entry ends
        // the list early in the same way.
        const int next = m_task_index < static_cast<int>(m_now_task.m_type.size())
                             ? m_now_task.m_type[static_cast<std::size_t>(m_task_index)]
                             : 0;
        if (next != 0) {
            type = next;
            ++m_task_index;
        } else {
            type = kFreeType;
        }
    }
    return rest_or_idle("no activity of its types fits and free time offers none");
}

// False means no usable choice, and time_action goes on to draw a free activity. The row's type
// and time window play no part here, only its items and her health.
bool schedule::UserSchedule() {
    game_player& player = game_player::_instance();
    const int chosen = player.get_dtype_int(m_now_task.m_id);
    if (chosen <= 0) return false;
    const auto row = std::ranges::find(m_schedules, chosen, &s_t_schedule::m_id);
    if (row == m_schedules.end() || !qualifies(*row)) return false;
    _task_type = m_now_task.m_id;
    engine::prefs().set_int(day_keys::now_task_id, m_now_task.m_id);
    m_now_schedule = *row;
    if (!player.GetHealthValue() && player.GetHealthValue(row->m_attribute_id)) {
        IsNeed = false;
        need_schedules.reset();
        commit(m_now_schedule);
        return true;
    }
    IsNeed = true;
    need_schedules = kTiredScript;
    return rest_instead();
}

void schedule::commit(const s_t_schedule& row) {
    for (const auto& [id, count] : casts_of(row)) cost_item_num(id, count);
    // The draw is 0 to 99, so a probability of 30 hits on 0 to 29, 0 never hits and 100 always
    // does.
    if (engine::random().range_int(0, 100) < row.m_produce_probability) {
        engine::prefs().set_int(day_keys::produce, row.m_produce_id);
        game_player::_instance().add_Behavior_num(row.m_produce_id, 1);
    }
    ChangeAttribute(row.m_attribute_id);
}

bool schedule::rest_instead() {
    const std::optional<s_t_schedule> rest = RestSchedule();
    if (!rest) return rest_or_idle("she cannot do what was chosen and there is no rest activity");
    m_now_schedule = *rest;
    // A need script noted by an earlier type of the slot is kept; the tired script is set only
    // when no need is pending.
    if (!IsNeed) {
        IsNeed = true;
        need_schedules = kTiredScript;
    }
    ChangeAttribute(rest->m_attribute_id);
    return true;
}

// Returns true even when she idles, because the slot counts as committed either way.
bool schedule::rest_or_idle(const char* why) {
    if (const std::optional<s_t_schedule> rest = RestSchedule()) {
        warn_once(m_now_task.m_id, std::string(why) + "; she rests");
        _task_type = m_now_task.m_id;
        engine::prefs().set_int(day_keys::now_task_id, m_now_task.m_id);
        m_now_schedule = *rest;
        ChangeAttribute(rest->m_attribute_id);
        return true;
    }
    warn_once(m_now_task.m_id, std::string(why) + "; there is no rest activity either, so she idles");
    idle();
    return true;
}

void schedule::idle() {
    _task_type = m_now_task.m_id;
    engine::prefs().set_int(day_keys::now_task_id, m_now_task.m_id);
    // now_schedule() recognises idling by this missing name together with m_idle_task. With a name
    // left behind, the old script would play again.
    engine::prefs().delete_key(day_keys::now_action_name);
    m_now_schedule = s_t_schedule{};
    m_idle_task = m_now_task.m_id;
}

void schedule::warn_once(int task_id, const std::string& what) {
    // The first warning of a slot silences all later ones for it, even with another reason.
    if (!m_warned.insert(task_id).second) return;
    engine::log_warningf("schedule: slot {} (\"{}\"): {}", task_id, m_now_task.m_action, what);
}

std::optional<s_t_schedule> schedule::RestSchedule() const {
    return pick_rest(false);
}

std::optional<s_t_schedule> schedule::pick_rest(bool with_script) const {
    std::vector<const s_t_schedule*> rests;
    for (const s_t_schedule& row : m_schedules) {
        if (row.m_rest_mark > 0 && (!with_script || !row.m_action.empty())) rests.push_back(&row);
    }
    // Must come before the draw, which has no valid index for an empty list.
    if (rests.empty()) return std::nullopt;
    return *rests[static_cast<std::size_t>(engine::random().range_int(0, static_cast<int>(rests.size())))];
}

std::optional<s_t_schedule> schedule::now_schedule() {
    if (m_now_schedule.m_id == 0) {
        const std::string stored = engine::prefs().get_string(day_keys::now_action_name);
        // Without this return the empty script would reach action() and start a new choice on
        // every call.
        if (stored.empty() && m_idle_task == m_now_task.m_id) return std::nullopt;  // she idles in this slot
        action(stored);
        return std::nullopt;
    }
    m_idle_task = -1;
    action(m_now_schedule.m_action);
    // Taken after action(), which may have replaced m_now_schedule with another row through
    // choose_again().
    const std::string& icon = m_now_schedule.m_icon;
    // now_collection_name keeps the same icon from being announced again while its collection
    // value still reads -1.
    if (is_album_key(icon) && game_player::_instance().get_collection_int(icon) == -1 &&
        now_collection_name != icon) {
        now_collection_name = icon;
        if (ManagerCtrl* m = manager()) {
            m->NewCollection(icon, IsNeed ? 5.0f : 2.0f);
            m->StartList();
        }
    }
    return m_now_schedule;
}

void schedule::action(const std::string& script) {
    if (script.empty()) {
        // script can refer to m_now_schedule.m_action, which choose_again() may overwrite, so it
        // must not be read after this call.
        choose_again();
        return;
    }
    if (!isStart) return;
    if (ManagerCtrl* m = manager()) m->GameUpdateBehaviour(script, m_now_schedule);
}

void schedule::choose_again() {
    // The tick below can come back here through now_schedule() and action(). The flag sends that
    // second call to the rest rows, which ends the recursion.
    if (!m_choosing_again) {
        engine::prefs().set_int(day_keys::now_task_id, kChooseAgain);
        m_choosing_again = true;
        time_update();
        m_choosing_again = false;
        return;
    }
    // The activity chosen again has no script either: a rest activity that has one stands in.
    const std::optional<s_t_schedule> rest = pick_rest(true);
    if (!rest) {
        warn_once(m_now_task.m_id,
                  "the activities chosen have no script and no rest activity has one; she idles");
        idle();
        return;
    }
    warn_once(m_now_task.m_id, "the activities chosen have no script; she rests");
    m_now_schedule = *rest;
    if (isStart) {
        if (ManagerCtrl* m = manager()) m->GameUpdateBehaviour(m_now_schedule.m_action, m_now_schedule);
    }
}

std::array<std::pair<int, int>, 5> schedule::casts_of(const s_t_schedule& row) {
    return {{{row.m_cast_id_0, row.m_cast_num_0},
             {row.m_cast_id_1, row.m_cast_num_1},
             {row.m_cast_id_2, row.m_cast_num_2},
             {row.m_cast_id_3, row.m_cast_num_3},
             {row.m_cast_id_4, row.m_cast_num_4}}};
}

int schedule::get_item_num(int id) {
    // Id 0 is an empty table cell and counts as owned.
    if (id == 0) return 1;
    return std::max(0, game_player::_instance().get_item_num_json(std::to_string(id)));
}

void schedule::cost_item_num(int id, int n) {
    if (id == 0 || id == kBasicFood || id == kBasicDrink || n <= 0) return;
    (void)game_player::_instance().cost_item(id, n);
}

void schedule::ChangeAttribute(int attribute_id) {
    game_player::_instance().ChangeAttribute(attribute_id);
}

int schedule::game_time(int t) {
    // Catch-up steps are at most 250 s, so one subtraction is enough: 86300 + 250 gives 86550, a
    // new day at 150.
    if (t < m_all_day) return t;
    if (ManagerCtrl* m = manager()) m->GameRuntimeDsy();
    return t - m_all_day;
}

int schedule::game_time2(int t) {
    if (t < m_all_day) return t;
    if (ManagerCtrl* m = manager()) m->GameRuntimeDsy();
    // The remainder folds any number of days, but the new day is still begun only once.
    return t % m_all_day;
}
