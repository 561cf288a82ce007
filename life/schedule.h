#pragma once
// schedule: the engine of the heroine's day, a component of the room beside the day manager, which
// owns and drives it (ManagerCtrl::m_schedule). The day is the slots of table "task"; in each she does
// one activity of table "director", chosen by the slot's types, the time, what the player owns, her
// health and, in free slots, the player's own choice. Committing an activity uses up its items, may
// produce one and changes her needs; the day manager then plays it (ManagerCtrl_hooks.cpp).
//
// It runs on the schedule clock, the device's seconds since midnight: a tick every 20 s
// (time_update), and at start a walk in 250-s steps over the time the game was closed, ten days at
// most (schedule_catch_up.cpp), in which everything an activity does happens but nothing is played.
//
// Tables that break what the day needs (a slot whose types are all blocked, no free activity, no rest
// activity, activities without a script) do not hang it: she rests, or else idles, with one warning
// per slot.
//
// Keys it keeps: "world_time" (decimal timer::now of the last processed moment), "game_time" (the
// clock at that moment), "DaysOfGameOperation", "now_task_id" (slot whose activity is committed; 99
// forces a new choice), "now_action_name" (deleted when nothing could be chosen), "produce", and
// "skipped_slot" while a bought skip lasts (schedule_jump.cpp). Main thread only.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/table_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"

class ManagerCtrl;

class schedule : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "schedule";
    static void describe_methods(engine::Methods& m);

    // Seconds between two ticks, and the step and the limit of the walk over the time away.
    static constexpr float kTickSeconds = 20;
    static constexpr int kCatchUpStep = 250;
    static constexpr int kMaxSecondsAway = 864000;  // ten days
    // What she plays when she rests because her health or needs cannot pay for an activity.
    static constexpr const char* kTiredScript = "game,normalLV06";
    // "now_task_id" that matches no slot, so that the next tick chooses again.
    static constexpr int kChooseAgain = 99;

    std::vector<s_t_schedule> m_schedules;  // the activity rows, in table order
    std::vector<s_t_task> m_tasks;          // the slots, in table order
    s_t_schedule m_now_schedule;            // the committed activity; id 0: none held
    s_t_task m_now_task;                    // the slot of the last lookup
    int m_all_day = 86400;
    int m_task_index = 0;  // next fallback entry of the slot's types
    int _task_type = 0;    // slot whose activity was last committed
    bool IsNeed = false;   // a need is pending until the end of the tick
    std::optional<std::string> need_schedules;
    std::string now_collection_name;
    bool isStart = true;  // false: committed activities are not handed over for playing
    bool isPause = false;

    void start() override;
    void on_application_pause(bool paused) override;

    // Takes the slots and activities of the data store.
    void load_txt();
    // The day manager's start: the catch-up over the time away, or the first clock of a new game.
    void OnStart();
    void start_time();
    void time_init();
    // A tick at once, then one every 20 s; then the committed activity is handed over (once).
    void StartUpdateTime();
    void StartTimeUpdate() { StartUpdateTime(); }
    void StopTimeUpdate();
    void time_update();

    // The schedule clock: the device's seconds since midnight, or, while a bought skip lasts, the end
    // of the slot it skipped, so that the next slot runs until the device clock gets there.
    [[nodiscard]] static int clock_now();
    // Seconds the slot of the last lookup still runs by the clock; 0 once it is over (as when the
    // ticks were paused past its end) or when it does not hold the clock at all.
    [[nodiscard]] int seconds_left_in_slot() const;
    // Ends the running slot now: the clock stands at its end until the device clock reaches it, and a
    // running tick moves on to the next slot at once (paused ticks do when they resume). False, and
    // nothing changes, when nothing is left of the slot.
    bool JumpToNextNode();

    void get_task(int t);
    bool time_action(int t, int type);
    bool UserSchedule();
    [[nodiscard]] std::optional<s_t_schedule> RestSchedule() const;
    std::optional<s_t_schedule> now_schedule();
    void action(const std::string& script);

    [[nodiscard]] static int get_item_num(int id);
    static void cost_item_num(int id, int n);
    static void ChangeAttribute(int attribute_id);
    // The clock moved on by a step: past midnight the new game day begins.
    int game_time(int t);
    int game_time2(int t);

    // Whole seconds since "world_time", 0 to ten days; a clock set back counts as no time.
    [[nodiscard]] static int seconds_away();
    // All needs and casts of the row are owned.
    [[nodiscard]] static bool qualifies(const s_t_schedule& row);
    // The item and count pairs an activity uses up; the sixth pair of the table takes no part.
    [[nodiscard]] static std::array<std::pair<int, int>, 5> casts_of(const s_t_schedule& row);

  private:
    // Commits a chosen row: uses up its items, draws its product, changes her needs.
    void commit(const s_t_schedule& row);
    // Nothing fits the slot, not even free time: a rest activity, else none, with one warning.
    bool rest_or_idle(const char* why);
    // A uniformly random rest row (one with a script when asked); none when the table has none.
    [[nodiscard]] std::optional<s_t_schedule> pick_rest(bool with_script) const;
    // She rests in place of the chosen activity (her health or needs cannot pay for it).
    bool rest_instead();
    // The slot is held with no activity: nothing is played until the next slot.
    void idle();
    // The activity to play had no script: choose once more, else play a rest activity with a script.
    void choose_again();
    void warn_once(int task_id, const std::string& what);
    void store_clock(int t);

    bool m_choosing_again = false;
    bool m_ticking = false;      // the 20-s tick repeats (between StartUpdateTime and StopTimeUpdate)
    bool m_handed_over = false;  // the tick running now handed an activity over
    int m_idle_task = -1;        // the slot she idles in
    std::set<int> m_warned;      // slots whose table fault was logged
};
