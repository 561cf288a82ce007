#pragma once
// strokePage: the itinerary page, the heroine's day as the slots of table "task" with their hours and
// names, which slot runs now and which are fixed or free. A free slot (first type 11) opens the choice
// list of the free activities, available ones first, each with what it changes in her attributes; a
// locked one tells what it still needs (SchedulePrompt). The activity the player fixes there is kept
// as the player values "dtypei"/"dtypes" followed by the slot's id, and the schedule commits it
// whenever the slot comes (schedule::UserSchedule). The page also shows the day's food wish, which
// it makes once a game day (strokePage_wish.cpp), and opens the skip dialog for the running slot.
//
// A scene singleton (the first stays), opened from the room screen's clock. Main thread only.

#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "core/table_rows.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}
class SchedulePrompt;

class strokePage : public engine::Behaviour, public scene_singleton<strokePage, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "strokePage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // One meal of the day that can be wished for (the game's FoodWater record): the schedule time it
    // is served at and its activity type.
    struct meal {
        int time = 0;
        int type = 0;
    };
    static constexpr meal kMeals[] = {{34200, 6}, {65700, 5}, {64800, 8}};

    // --- Fields, in the game's order ---
    engine::Ref<engine::SceneObject> m_callTarget;  // the page that opened this one, shown again on close
    engine::Ref<engine::SceneObject> page;          // the itinerary's root
    engine::Ref<engine::SceneObject> strokeitem;    // template of a slot row
    engine::Ref<engine::SceneObject> strokeRoot;    // the rows' grid
    engine::Ref<engine::SceneObject> select_page;   // the choice list
    engine::Ref<engine::SceneObject> itempage;      // template of an activity card
    engine::Ref<engine::SceneObject> itemRoot;      // the cards' grid, in a clipping panel
    engine::Ref<engine::SceneObject> m_selectItem;  // the card picked in the open choice list
    int d_type_id = 0;                              // slot whose choice is being edited
    std::string d_type_name;                        // display-name key of the picked card's activity
    s_t_schedule select_schedule;                   // activity of the last picked card
    engine::Ref<SchedulePrompt> m_schedulePrompt;
    std::vector<s_t_schedule> m_schedules;
    std::vector<s_t_task> m_tasks;
    std::vector<s_t_schedule> m_OptionalSchedules;    // free activities she can do, at the last rebuild
    std::vector<s_t_schedule> m_lockingSchedules;     // and the ones that still need something
    std::vector<engine::Vec3> m_pos;                  // card places, computed once
    engine::Vec3 item_v3{1, 1, 1};                    // scale of rows and cards for the screen's width
    int m_HmaxCount = 1;                              // cards per row
    float m_offsetX = 0;                              // card pitch
    float _wid = 0, _heg = 0;                         // the card panel's size
    engine::Ref<engine::SceneObject> m_WishFoodPage;  // the wish display: "one", "two", "Over_text"
    std::string WishFoodItemID;                       // the wish as stored: ids joined by "/"
    int m_foodID = 0, m_waterID = 0;                  // the two wished items shown last
    int m_game_time = 0;                              // the schedule clock the day manager showed last

    void awake() override { (void)claim_instance(); }
    void start() override;
    void on_destroy() override { (void)release_instance(); }

    // --- The page ---
    // Shows the page over the caller (hidden and remembered, when given) and returns its root.
    engine::SceneObject* ShowErrandPage(engine::SceneObject* caller);
    void CloseGuo();
    // The choice list of a free slot; the running slot's choice cannot change ("data_tip07").
    void OpenItemPage(int task_id);
    // The same without the checks, for the guide.
    void OpenItemPage_New_BieGuide(int task_id);
    void CloseItemPage();
    // Rebuilds the slot rows; a stored choice that no longer qualifies is cleared.
    void UpdatePage();
    // Rebuilds the cards of the free activities, available ones first.
    void UpdateItemPage();
    // The edited slot's row shows its new choice.
    void UpdatePageOnly();
    void SelectItem(engine::SceneObject* card, const s_t_schedule& row);
    // Click of a row's marks: its name is the slot's id.
    void select(engine::SceneObject* pressed);
    // Clicks of "no", "ok", "close" and "bt_skip".
    void click(engine::SceneObject* pressed);
    // Whether an activity still has every need owned and its casts covered.
    [[nodiscard]] bool time_action(int activity_id) const;
    [[nodiscard]] static bool time_action(const s_t_schedule& row);
    // Whether the picked activity's hours hold the slot's start.
    [[nodiscard]] bool isTime(int task_id) const;

    // --- The food wish (strokePage_wish.cpp) ---
    // Makes and stores the day's wish: two of the three meals, one wished item each.
    void CurrentTime();
    // Shows the stored wish.
    void CurrentTime(int time);
    void ShowWishFood(int time) { m_game_time = time; }
    // One wished item for a meal, appended to the wish; none when nothing can be served then.
    void FoodWater(int time, int type);

    // Lays out the cards and takes the tables; `start` runs them after their delays.
    void init();
    void loadTask();

  private:
    [[nodiscard]] const s_t_task* task_of(int task_id) const;
    // The row of a slot under strokeRoot.
    [[nodiscard]] engine::SceneObject* row_of(int task_id) const;
    void show_mark(engine::SceneObject& row, const char* mark) const;
    void add_card(const s_t_schedule& row, bool available, std::size_t index);
    void confirm();
    // The picked card back to its unpicked face.
    void unpick();
    void show_wish_item(const char* layout, const char* des, const char* icon, int item_id);
};
