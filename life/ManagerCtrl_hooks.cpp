// What the day manager does while the schedule engine runs the day: it shows each activity (its
// script, the outfit it asks for, the room object in use, the music) and records it under the "now_"
// keys, plays need scripts, keeps the mood, serves wished meals, starts each new game day, and pauses
// and resumes the schedule's tick around what takes over the room.

#include <algorithm>

#include "core/cmessage_center.h"
#include "core/game_player.h"
#include "core/text_format.h"
#include "core/timer.h"
#include "director/director.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "heroine/DressUpBehavior.h"
#include "heroine/unit.h"
#include "life/ManagerCtrl.h"
#include "life/RandomReward_gui.h"
#include "life/day_keys.h"
#include "life/day_neighbours.h"
#include "life/schedule_windows.h"

namespace {

// Worn under every outfit, put on before the outfit itself.
constexpr const char* kBodyParts[] = {"body00", "ACC00"};
// Counted from the request. Together with the 0.8 s below, an outfit goes on about 1.8 s after
// dress_later is called.
constexpr float kDressDelay = 1.0f;
constexpr float kOutfitAfterBody = 0.8f;
// Used when a row has a type but names no outfit slot of its own.
constexpr int kEverydaySlot = 1;

// The room object an activity uses hides while her script shows its own copy.
void hide_room_object(int item_id) {
    // The id travels as text in the message's first string, and 0 is posted like any other id.
    auto hide = std::make_shared<s_message>("Hide_Scene_Object");
    hide->m_string = {std::to_string(item_id)};
    cmessage_center::post(std::move(hide));
}

// Both conditions must hold. A missing stage reads as -1, so a store without the key does not
// count as the opening.
bool at_opening(const engine::PrefStore& store) {
    return store.get_int(day_keys::stage, -1) == 1 && timer::run_time_today() >= ManagerCtrl::kMorning;
}

}  // namespace

// A missing heroine ends only this step: dress_later still runs after_body and the outfit step, so
// the page update and the opening do not depend on her.
void ManagerCtrl::body_step() {
    unit* heroine = unit::heroine();
    if (!heroine) {
        note_missing("heroine", "her outfit is not changed");
        return;
    }
    for (const char* part : kBodyParts) heroine->change_part(part, 0);
}

// Two chained tasks: after 1 s the body parts and after_body run, and 0.8 s later the outfit. The
// second task is started from inside the first, which keeps the order fixed. Neither id is kept,
// so a later call does not cancel an earlier one and both sequences run to their end. Only
// after_body may be left empty.
void ManagerCtrl::dress_later(std::function<void()> outfit, std::function<void()> after_body) {
    (void)start_task(
        DelayFunc(kDressDelay, [this, outfit = std::move(outfit), after_body = std::move(after_body)] {
            body_step();
            if (after_body) after_body();
            (void)start_task(DelayFunc(kOutfitAfterBody, outfit));
        }));
}

// Takes the first rule that holds. A row with outfit slot 40 gives slot 40; a row with type 2 and
// no slot gives slot 1; a row with neither puts on the stored slot again; with nothing stored, the
// type of the current task decides. Only the first two rules write now_dress_type.
void ManagerCtrl::activity_dress_step(const s_t_schedule& activity) {
    engine::PrefStore& store = engine::prefs();
    DressUpBehavior* outfit = DressUpBehavior::_instance.get();
    if (!outfit) note_missing("outfit choice", "she keeps what she wears");
    if (activity.m_dress_type != 0 || activity.m_type != 0) {
        const int slot = activity.m_dress_type != 0 ? activity.m_dress_type : kEverydaySlot;
        if (outfit) outfit->ChangeDress(slot);
        // Stored even when there is no outfit choice to apply it, so a later row without type or
        // slot still finds the slot meant here.
        store.set_int(day_keys::now_dress_type, slot);
    } else if (store.has_key(day_keys::now_dress_type)) {
        if (outfit) outfit->ChangeDress(store.get_int(day_keys::now_dress_type));
    } else if (outfit) {
        outfit->Change(first_type(m_now_task));
    }
}

// Unlike activity_dress_step, this goes by type through Change, ignores the row's m_dress_type and
// stores nothing, so a need scene leaves the recorded outfit slot alone. A row without a type
// falls back to now_schedule_type, which GameUpdateBehaviour writes, and then to the current task.
void ManagerCtrl::need_dress_step(const s_t_schedule& activity) {
    DressUpBehavior* outfit = DressUpBehavior::_instance.get();
    if (!outfit) {
        note_missing("outfit choice", "she keeps what she wears");
        return;
    }
    const engine::PrefStore& store = engine::prefs();
    if (activity.m_type != 0) {
        outfit->Change(activity.m_type);
    } else if (store.has_key(day_keys::now_schedule_type)) {
        outfit->Change(store.get_int(day_keys::now_schedule_type));
    } else {
        outfit->Change(first_type(m_now_task));
    }
}

void ManagerCtrl::remove_script_objects_later(float seconds) {
    (void)start_task(DelayFunc(seconds, [] {
        // Looked up when the delay ends, not when it is requested, because the director may have
        // come or gone in between.
        if (director* stories = director::_instance.get()) stories->remove_TempObject();
    }));
}

void ManagerCtrl::GameUpdateBehaviour(const std::string& name, const s_t_schedule& activity) {
    // A need script still waiting for the room would otherwise start up to 4 s into this activity.
    // Clearing the id keeps later calls from stopping a task that is already gone.
    if (holp_director != 0) {
        stop_task(holp_director);
        holp_director = 0;
    }
    // The row is copied into the task, since the outfit step runs long after the caller's
    // reference may have ended.
    dress_later([this, activity] { activity_dress_step(activity); },
                [this] {
                    if (day_itinerary* itinerary = day_neighbours::itinerary.get()) itinerary->UpdatePage();
                    // A stage-1 day reaching 07:00 leaves the schedule for the opening.
                    if (at_opening(engine::prefs())) {
                        // By now this activity's script has already been requested and recorded;
                        // the tick is paused before the opening is started.
                        StopTimeUpdate();
                        ShowNewTrainPlan2();
                    }
                });
    set_normal_runtime();
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->HideHelpGUI();

    engine::PrefStore& store = engine::prefs();
    // The keys and the popup queue depend on the script being accepted. The outfit, the room
    // object and the music go ahead either way.
    if (post_script(name)) {
        remove_script_objects_later(1);
        store.set_string(day_keys::now_action_name, name);
        store.set_int(day_keys::now_task_id, m_now_task.m_id);
        // A row with type 0 keeps the previous type, which need_dress_step uses as its fallback.
        if (activity.m_type != 0) store.set_int(day_keys::now_schedule_type, activity.m_type);
        // An activity start is one of the triggers of the popup queue; a call takes at most one
        // popup from it.
        StartList();
    } else {
        engine::log("没有动画脚本");
    }
    // An activity that needs none (id 0) brings back one hidden for the one before.
    hide_room_object(activity.m_need_id_0);
    play_day_music();
}

// Plays a need script now, or tries again every 4 s while the room screen is busy. Each retry
// comes back through this method, so the busy check and the opening check are made afresh. At the
// opening the need script is dropped and the opening starts instead.
void ManagerCtrl::PlayerNideDirector(const std::string& dir, const s_t_schedule& activity) {
    if (room_screen_busy()) {
        // Only the latest request waits: an earlier retry would play the same script again.
        if (holp_director != 0) stop_task(holp_director);
        holp_director = start_task(DelayFunc(4, [this, dir, activity] {
            // Cleared before the call below: if the room is still busy, that call would otherwise
            // stop the very task it is running in.
            holp_director = 0;
            PlayerNideDirector(dir, activity);
        }));
        return;
    }
    if (at_opening(engine::prefs())) {
        StopTimeUpdate();
        ShowNewTrainPlan2();
        return;
    }
    dress_later([this, activity] { need_dress_step(activity); });
    // Kept for the overload without arguments, even if the script is then not accepted.
    m_s_t_schedule = activity;
    if (post_script(dir)) remove_script_objects_later(1);
}

// Goes back to the activity of the last need script: it plays the row's own m_action, not the need
// script, and dresses her by the activity rules. The main panel follows 1 s later.
void ManagerCtrl::PlayerNideDirector() {
    if (m_schedule) m_schedule->isStart = true;
    GameUpdateBehaviour(m_s_t_schedule.m_action, m_s_t_schedule);
    (void)start_task(DelayFunc(1, [] {
        if (day_room_screen* room = day_neighbours::room_screen.get()) room->show_main_panel(true);
    }));
}

// Compares ids only, so another row with the same id is ignored. The mood returns to 5 on changing
// to id 0, not on each call with it.
void ManagerCtrl::NowTask(const s_t_task& task) {
    if (task.m_id == m_now_task.m_id) return;
    m_now_task = task;
    if (task.m_id == 0) set_mood(5);
}

// Gains count in full up to 10, but a value below 1 takes off one step whatever its size, down to
// 1. So 8 with 5 gives 10, and 5 with -7 gives 4.
void ManagerCtrl::MoodCalculation(int value) {
    set_mood(value >= 1 ? std::min(mood_num + value, 10) : std::max(mood_num - 1, 1));
}

// Serves one wished meal among the candidates and returns its row, or a default row when none
// matches, in which case wishes, mood and items stay as they were.
s_t_schedule ManagerCtrl::EnjoyFood(int /*type*/, const std::vector<s_t_schedule>& candidates) {
    engine::PrefStore& store = engine::prefs();
    const std::string wishes = store.get_string(day_keys::wish_food);
    if (wishes.empty()) return {};
    const std::vector<std::string> ids = split_text(wishes, '/');
    std::optional<s_t_schedule> eaten;
    std::string still_open;
    for (std::size_t i = 0; i < ids.size() && i < 2; ++i) {
        // A meal without food cannot be the food wished for.
        const auto match = std::ranges::find_if(candidates, [&](const s_t_schedule& row) {
            return row.m_cast_id_0 != 0 && std::to_string(row.m_cast_id_0) == ids[i];
        });
        if (match == candidates.end()) continue;
        // The loop does not stop at a match, so with both wishes on offer the second wins. For
        // "200001/210001" the last pass eats 210001 and leaves ids[0], 200001, open.
        eaten = *match;
        if (ids.size() >= 2) still_open = ids[1 - i];
    }
    if (!eaten) return {};
    // The first of two wishes raises the mood by 2 and keeps the other; a single wish left raises
    // it by 3.
    if (ids.size() >= 2) {
        store.set_string(day_keys::wish_food, still_open);
        MoodCalculation(2);
    } else {
        store.set_string(day_keys::wish_food, "");
        MoodCalculation(3);
    }
    (void)game_player::_instance().cost_item(eaten->m_cast_id_0, 1);
    if (RandomReward_gui* rewards = RandomReward_gui::_instance.get()) rewards->AddSuperReward();
    store.set_int(day_keys::super_rewards,
                  store.has_key(day_keys::super_rewards) ? store.get_int(day_keys::super_rewards) + 1 : 1);
    return *eaten;
}

void ManagerCtrl::GameUpdateTime(int time) {
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->updateShowTime(time);
    if (day_itinerary* itinerary = day_neighbours::itinerary.get()) itinerary->ShowWishFood(time);
}

// The daily keys are reset before the itinerary and the next-day message, so whatever these set
// off already sees the new day. A missing day count starts at 1.
void ManagerCtrl::GameRuntimeDsy() {
    engine::PrefStore& store = engine::prefs();
    store.set_int(day_keys::days, store.has_key(day_keys::days) ? store.get_int(day_keys::days) + 1 : 1);
    store.delete_key(day_keys::todays_gift);
    store.delete_key(day_keys::super_rewards);
    store.set_int(day_keys::ad_views_today, 0);  // no video watched yet today
    if (day_itinerary* itinerary = day_neighbours::itinerary.get()) itinerary->CurrentTime();
    cmessage_center::post("show_nextDay_gui");
}

void ManagerCtrl::StartTimeUpdate() {
    if (m_schedule) m_schedule->StartTimeUpdate();
    (void)start_task(DelayFunc(1, [] {
        if (day_room_screen* room = day_neighbours::room_screen.get()) room->OpenMainVive();
    }));
}

// Pauses the tick and clears the script's objects after 0.9 s. StopTimeUpdate2 pauses only and
// leaves them in place.
void ManagerCtrl::StopTimeUpdate() {
    if (m_schedule) m_schedule->StopTimeUpdate();
    remove_script_objects_later(0.9f);
}

void ManagerCtrl::StopTimeUpdate2() {
    if (m_schedule) m_schedule->StopTimeUpdate();
}

// Resumes the tick without opening the main view, which StartTimeUpdate does after 1 s.
void ManagerCtrl::InitGameUpdate() {
    if (m_schedule) m_schedule->StartTimeUpdate();
}

void ManagerCtrl::StartGiftsBehavior() {
    remove_script_objects_later(0.9f);
    (void)start_task(DelayFunc(1.7f, [this] {
        body_step();
        if (DressUpBehavior* outfit = DressUpBehavior::_instance.get()) outfit->ChangeDress();
    }));
    StopTimeUpdate();
    (void)post_script("Start_Hostel,GiveGift");
}

void ManagerCtrl::EndGiftsBehavior() {
    // StartUpdateTime is a different method of the schedule from the StartTimeUpdate that the
    // other resumes call.
    if (m_schedule) m_schedule->StartUpdateTime();
    (void)start_task(DelayFunc(1, [] {
        if (day_room_screen* room = day_neighbours::room_screen.get()) room->OpenMainVive();
    }));
}

bool ManagerCtrl::JumpToNextNode() {
    return m_schedule && m_schedule->JumpToNextNode();
}

// Steps through the schedule's rows by hand, one per call. It always pauses the tick, even past
// the last row. It bypasses GameUpdateBehaviour, so the action, task and type keys, the popup
// queue and the opening check are left out; the outfit step can still store its slot.
void ManagerCtrl::tempNext() {
    StopTimeUpdate();
    if (!m_schedule || idnex >= static_cast<int>(m_schedule->m_schedules.size())) return;
    const s_t_schedule activity = m_schedule->m_schedules[static_cast<std::size_t>(idnex)];
    dress_later([this, activity] { activity_dress_step(activity); });
    set_normal_runtime();
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->HideHelpGUI();
    if (post_script(activity.m_action)) remove_script_objects_later(1);
    hide_room_object(activity.m_need_id_0);
    ++idnex;
}
