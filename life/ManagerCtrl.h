#pragma once
// ManagerCtrl: the day manager, the component of the room scene that turns the loaded room into a
// running day, and a scene singleton (_instance) every other piece of the room reaches it through.
//
// - ManagerCtrl.cpp: the start by the new-game stage (heroine choice, tutorial, opening or a normal
//   day), the shared delay, the game's calendar, and saving on pause, quit and teardown.
// - ManagerCtrl_hooks.cpp: what the schedule engine asks of it while the day runs: playing an activity
//   (its script, outfit, keys and music), need scripts, mood, wished meals, the new game day, and
//   pausing and resuming the schedule's tick around pages and scenes that take over the room.
// - ManagerCtrl_popups.cpp: the popup queue that shows the start-up popups and album pictures one at
//   a time while the room screen's main panel is up, and the time away handed to the idle collection.
//
// It reaches the heroine, the director, the room screen, the rewards and the itinerary through the
// plugs of day_neighbours.h and skips what is missing. Main thread only.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "core/table_rows.h"
#include "engine/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "life/schedule.h"

class ManagerCtrl : public engine::Behaviour,
                    public scene_singleton<ManagerCtrl, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "ManagerCtrl";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The game's first calendar day.
    static constexpr int TimeDay = 24, TimeYear = 2020, TimeMonth = 7;
    // The clock's 07:00: night music before it, and the opening of a stage-1 day from it.
    static constexpr int kMorning = 25200;

    // Entries of the popup queue, run last in, first out.
    enum class popup { ShowOfflineReward, OpenAdsPage, ShowAlbumMessage, OpenOfflineReward };
    // An absence at least this long is welcomed with the offline-reward popup.
    static constexpr int kOfflineRewardFrom = 3600;

    // True once normal play has started or an activity has begun in this run; nothing sets it back.
    [[nodiscard]] static bool IsGameNormalRuntime();

    engine::Ref<schedule> m_schedule;  // the room's schedule engine, linked in the scene
    std::vector<popup> func;           // the popup queue; its top is the back
    int mood_num = 5;                  // 1 to 10 once a mood rule has run
    engine::DateTime m_time;           // the game's first calendar day, set at creation
    engine::TaskId m_delayFunc = 0;    // the pending queue retry while the main panel is hidden
    s_t_value m_photo_album;           // the album picture to announce
    int m_offline_dia = 0;             // what the last absence earned, for the offline-reward popup
    int m_offline_feel = 0;
    float show_album_time = 2;
    engine::TaskId delaFunc = 0;       // the pending album popup attempt
    s_t_task m_now_task;               // the slot that holds the schedule clock
    s_t_schedule m_s_t_schedule;       // the activity whose need script played last
    engine::TaskId holp_director = 0;  // the pending retry of a need script
    int idnex = 0;                     // next row of the debug stepper

    void awake() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;
    void on_application_quit() override;

    // --- Start (ManagerCtrl.cpp) ---
    void GameOrder();
    bool NewGifts();
    void StartGame();
    void ShowNewTrainPlan2();
    // Waits `time` seconds of game time, then calls `function` once; start it on a component.
    static engine::Task DelayFunc(float time, std::function<void()> function);
    // Posts the script of "file,label"; false when the reference has no label.
    static bool post_script(const std::string& reference);
    // The game's first calendar day plus `day` days.
    [[nodiscard]] engine::DateTime GetGameDate(int day) const;
    // The same calendar where no day manager runs.
    [[nodiscard]] static engine::DateTime calendar_date(int day);

    // --- The running day (ManagerCtrl_hooks.cpp) ---
    void GameUpdateBehaviour(const std::string& name, const s_t_schedule& activity);
    void PlayerNideDirector(const std::string& dir, const s_t_schedule& activity);
    void PlayerNideDirector();
    void NowTask(const s_t_task& task);
    void MoodCalculation(int value);
    s_t_schedule EnjoyFood(int type, const std::vector<s_t_schedule>& candidates);
    void GameUpdateTime(int time);
    void GameRuntimeDsy();
    void StartTimeUpdate();
    void StopTimeUpdate();
    void StopTimeUpdate2();
    void InitGameUpdate();
    void StartGiftsBehavior();
    void EndGiftsBehavior();
    // A bought skip: the running slot ends and the next one begins (schedule::JumpToNextNode); false
    // when nothing is left of the slot to skip.
    bool JumpToNextNode();
    void tempNext();
    void tempRun() { StartTimeUpdate(); }

    // --- Popups (ManagerCtrl_popups.cpp) ---
    void StartList();
    void NewCollection(const std::string& type, float time = 2);
    bool ShowAlbumMessage();
    void LastLoginInterval(int time);
    void LastGameTimeInterval(int time);

  private:
    // One try at announcing the album picture: shown, or tried again 2 s later while the room screen is
    // there but covered or not ready; no room screen ends the tries.
    void album_attempt();
    // The room screen covers the room: a page is open over its hidden main panel, or it is folded away.
    [[nodiscard]] static bool room_screen_busy();
    // "Music/Night" before 07:00 of the clock, else "Music/Normal".
    static void play_day_music();
    void show_mood();
    void set_mood(int mood);
    // After 1 s the underwear of every outfit, then 0.8 s later the outfit itself.
    void dress_later(std::function<void()> outfit, std::function<void()> after_body = {});
    void body_step();
    void activity_dress_step(const s_t_schedule& activity);
    void need_dress_step(const s_t_schedule& activity);
    void remove_script_objects_later(float seconds);
    static void set_normal_runtime();
    void open_heroine_choice();
    // Clones a page template under the interface root and shows it; null when either is missing.
    static engine::SceneObject* open_page(const char* name);
    void settle_and_save();
    bool ShowOfflineReward();
    bool OpenAdsPage();
    // The offline-reward popup for what the last absence earned.
    bool OpenOfflineReward();
    // After an absence was settled: the offline-reward popup joins the queue when it earned something.
    void offer_offline_reward(int seconds_away, int dia, int feel);
    bool run_popup(popup entry);
    // Logs once per manager that a piece of the room is missing.
    void note_missing(const char* piece, const char* what);

    std::set<std::string> m_missing_noted;
};
