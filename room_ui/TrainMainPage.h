#pragma once
// TrainMainPage: the room screen, the HUD over the 3D room and a scene singleton (_instance) every
// page reaches it through. It shows the diamonds, the affection level bar, the mood, the calendar
// tile, the clock, the next chapter and the idle collection, dispatches every button by its object's
// name to the page or prompt it stands for, folds the HUD away for a clean view, and answers a few
// bus messages of scripts, pages and the ads.
//
// - TrainMainPage.cpp: life, bus messages, counters, calendar, chapter line, clock, HUD folding, the
//   dress-up scene, the task countdown, the reward effects.
// - TrainMainPage_click.cpp: the click dispatch, the help and gift buttons, the test build's file menu.
// - TrainMainPage_level.cpp: the affection level bar and its level-up and rating prompts.
// - TrainMainPage_collect.cpp: the idle-collection button and the collection ad.
//
// It counts as covered while its HUD root m_gui is hidden and a page is open (m_OpenGui), or while it
// is folded away (isHideOrShow false). It is the room screen the day, the story pieces and the
// mini-game reach through their ports (day_room_screen, room_view, extras_room_screen). Pages in
// modules above it are opened through room_pages (room_ui/room_neighbours.h). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "core/table_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "extras/extras_neighbours.h"
#include "life/day_neighbours.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class TrainMainPage : public engine::Behaviour,
                      public IMessage,
                      public extras_room_screen,
                      public day_room_screen,
                      public scene_singleton<TrainMainPage, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "TrainMainPage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Seconds the idle collection runs before it reaches its cap.
    static constexpr int kCollectCap = 43200;
    // Seconds between two refreshes of the collection display.
    static constexpr float kCollectRefresh = 10;

    // --- Fields, in the game's order ---
    engine::Ref<engine::SceneObject> m_gui;                   // the HUD root
    engine::Ref<engine::SceneObject> m_guiDay;                // calendar tile: day of the month
    engine::Ref<engine::SceneObject> m_guiMonth;              // calendar tile: month
    engine::Ref<engine::UILabel> m_dia;                       // diamonds; its parent flashes on a gain
    engine::Ref<engine::UILabel> m_time;                      // "HH:MM", with the clock on its object
    engine::Ref<engine::UILabel> m_errandLable;               // the next chapter
    engine::Ref<engine::SceneObject> m_JumpTime;              // countdown to the end of the task
    engine::Ref<engine::SceneObject> m_feel;                  // the affection level bar
    engine::Ref<engine::SceneObject> m_OpenGui;               // the page opened last; the HUD never clears it
    engine::Ref<engine::SceneObject> m_mood;                  // mood icon
    engine::Ref<engine::SceneObject> bt_Reward;               // idle-collection button
    engine::Ref<engine::SceneObject> m_MenuRoot;              // the fold-out menu
    engine::Ref<engine::SceneObject> m_menu_but;              // the menu button pressed last
    std::string lever;                                        // current level as text
    s_t_level m_tmpe_level;                                   // favor-table row of the current level
    std::vector<engine::Ref<engine::SceneObject>> m_ui_list;  // HUD groups that scale away and back
    bool isHideOrShow = true;                                 // the HUD is shown by the hide/show toggle
    bool isHideSwitchCamera = true;                           // the camera panel's fold state
    int add_dia = 0;                                          // diamonds accrued at the last refresh
    int fell_dia = 0;                                         // affection accrued at the last refresh
    float timing = 1;                                         // seconds to the next collection refresh

    // --- Life ---
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

    // --- Buttons (TrainMainPage_click.cpp) ---
    void click(engine::SceneObject* button);
    // The test build's makeup-file menu.
    void folderEvent(engine::SceneObject* button);

    // --- Counters and tiles ---
    void UpdateDia() override;
    // A flying reward arrived: flash the diamonds (true) or the affection bar (false).
    void UpdateDia(bool isEffect) override;
    void UpdateErrand();
    void UpdateCalendar();
    void UpdateMoodItem(int moodValue) override;
    void updateShowTime(int seconds) override;
    void JumpNodeShowTime(int seconds);
    void ShowjumpGui();
    void hidejumpGui();
    void ShowHelpGUI();
    void HideHelpGUI() override;
    void ShowSwitchCamera(engine::SceneObject* button);
    void HideAndShow(engine::SceneObject* button);
    void HideGui(engine::SceneObject* button);
    void ShowGui();
    void CloseMenuRoot();
    void LoadButto();
    void OpenPlayPanel();
    void InstantiateReward(int num, engine::SceneObject* prefab);
    // The affection bar's progress widens with the screen (a delayed call 0.2 s after start).
    void WidenFeelBar();

    // --- Idle collection (TrainMainPage_collect.cpp) ---
    void UpdateReward();
    void ResetReward();
    // Asks for the collection-tripling ad from this screen; its provider's verdict decides whether
    // "PlayerCollectAdsEnd" pays (once per request).
    void RequestCollectAds() override;
    [[nodiscard]] bool collect_ad_pending() const { return m_collect_ad != collect_ad::none; }
    // The offline-reward popup over the hidden main panel; true when it shows (something to offer and
    // its template there).
    bool InstantiateOfflineReward(int dia, int fell) override;
    // The video of the offline-reward popup: once watched it pays the offer.
    void RequestOfflineRewardAds(int dia, int fell) override;

    // --- Affection level (TrainMainPage_level.cpp) ---
    void UpdateLevel() override;
    void UpgradePrompt();
    void HightFeelGUI(int depth) override;
    void LowerFeelGUI(int depth) override;
    [[nodiscard]] int GetNowLever() const;

    // --- The room view, and the pieces of the room the day reaches through the screen ---
    [[nodiscard]] bool main_panel_active() const override;
    // Covered: the HUD is hidden under an open page, or folded away.
    [[nodiscard]] bool covered() const override;
    void show_main_panel(bool shown) override;
    void make_way_for_story() override;
    // The main view (main_gui on this object) comes up.
    void OpenMainVive() override;
    // The album's unlock popup; true when it showed the picture.
    bool ShowAlbumMessage(const s_t_value& picture) override;
    // The promo page, when the room has one; nobody pressed a button, so no "not open yet" either.
    void OpenTaobaoPage() override;
    // The receipt lists what was paid, diamonds first, without paying it again.
    void ShowReceipt(int dia, int fell) override;

  private:
    enum class collect_ad { none, requested, watched };

    void gift_button();
    void help_button(engine::SceneObject& button);
    // Opens a page over the HUD root; with `remember`, it becomes m_OpenGui.
    void open_page(int page, bool remember);
    void collect_ad_end();
    // Sets an animation trigger of the object's animator (logged once when it has none).
    void set_trigger(engine::SceneObject* object, const char* trigger);
    // The HUD toggle button under this page ("BottomLeft/bt_hideAndShow").
    [[nodiscard]] engine::SceneObject* jump_button() const;
    [[nodiscard]] engine::SceneObject* hud_button(const char* name) const;
    // Turns a button's hit area off and back on after `seconds`.
    void hold_touch(engine::SceneObject& button, float seconds);
    // The task countdown that JumpNodeShowTime runs.
    engine::Task count_down(int remaining);
    engine::Task load_dress_up_scene();

    collect_ad m_collect_ad = collect_ad::none;
    engine::TaskId m_count_down = 0;
    bool m_told_no_animator = false;
};
