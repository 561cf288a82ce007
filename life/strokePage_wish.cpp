// The day's food wish: once a game day (and when the page first starts without one) the heroine
// wishes for one item at two of the three meals, leaving one meal out at random; the wish is kept
// under "WishFoodItemID" as the ids joined by "/", and the day manager serves it
// (ManagerCtrl::EnjoyFood). The itinerary shows what is still wished, or that every wish came true.

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/item_icon.h"
#include "core/text_format.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "life/ManagerCtrl.h"
#include "life/day_keys.h"
#include "life/schedule.h"
#include "life/schedule_windows.h"
#include "life/strokePage.h"

namespace {

// The home cooking and the water, which are always there: never wished for.
constexpr int kBasicFood = 2000001;
constexpr int kBasicDrink = 2100001;

// The ids still wished for; a stored wish may end in "/" (an older save), which wishes for nothing more.
std::vector<std::string> split_wish(const std::string& text) {
    std::vector<std::string> parts = split_text(text, '/');
    std::erase(parts, std::string());
    return parts;
}

int id_of(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void strokePage::CurrentTime() {
    WishFoodItemID.clear();
    std::vector<meal> meals(std::begin(kMeals), std::end(kMeals));
    meals.erase(meals.begin() + engine::random().range_int(0, static_cast<int>(meals.size())));
    for (const meal& m : meals) FoodWater(m.time, m.type);
    engine::prefs().set_string(day_keys::wish_food, WishFoodItemID);
    engine::logf("strokePage: today she wishes for \"{}\"", WishFoodItemID);
}

void strokePage::FoodWater(int time, int type) {
    const ManagerCtrl* day = ManagerCtrl::_instance.get();
    const schedule* engine_of_day = day ? day->m_schedule.get() : nullptr;
    // The schedule takes its rows when it starts; before that they are the data store's.
    const std::vector<s_t_schedule>& rows = engine_of_day && !engine_of_day->m_schedules.empty()
                                                ? engine_of_day->m_schedules
                                                : game_data::_instance().m_schedules;
    std::vector<int> candidates;
    for (const s_t_schedule& row : rows) {
        const int food = row.m_cast_id_0;
        if (row.m_type == type && activity_window_holds(row, time) && food != 0 && food != kBasicFood &&
            food != kBasicDrink) {
            candidates.push_back(food);
        }
    }
    // A meal that serves nothing to wish for is left out of the wish.
    if (candidates.empty()) {
        engine::log_warningf("strokePage: nothing of type {} at {} s can be wished for", type, time);
        return;
    }
    const int pick = candidates[static_cast<std::size_t>(
        engine::random().range_int(0, static_cast<int>(candidates.size())))];
    if (!WishFoodItemID.empty()) WishFoodItemID += "/";
    WishFoodItemID += std::to_string(pick);
}

void strokePage::CurrentTime(int /*time*/) {
    WishFoodItemID = engine::prefs().get_string(day_keys::wish_food);
    if (!m_WishFoodPage) return;
    engine::SceneObject* one = m_WishFoodPage->find("one");
    engine::SceneObject* two = m_WishFoodPage->find("two");
    engine::SceneObject* over = m_WishFoodPage->find("Over_text");
    const std::vector<std::string> wishes = split_wish(WishFoodItemID);
    if (over) over->set_active(wishes.empty());
    if (one) one->set_active(wishes.size() == 1);
    if (two) two->set_active(wishes.size() >= 2);
    if (wishes.size() >= 2) {
        m_foodID = id_of(wishes[0]);
        m_waterID = id_of(wishes[1]);
        show_wish_item("two", "des1", "icon1", m_foodID);
        show_wish_item("two", "des2", "icon2", m_waterID);
    } else if (wishes.size() == 1) {
        show_wish_item("one", "des", "icon", id_of(wishes[0]));
    }
    m_WishFoodPage->set_active(true);
}

void strokePage::show_wish_item(const char* layout, const char* des, const char* icon, int item_id) {
    engine::SceneObject* root = m_WishFoodPage ? m_WishFoodPage->find(layout) : nullptr;
    if (!root) return;
    const auto item = game_data::_instance().get_t_item(item_id);
    if (engine::SceneObject* label = root->find(des)) {
        if (auto* text = label->get_component<engine::UILabel>())
            text->set_text(item ? item->name : std::to_string(item_id));
    }
    if (engine::SceneObject* picture = root->find(icon)) {
        if (auto* texture = picture->get_component<engine::UITexture>())
            texture->set_main_texture(item ? builtin_icon(item->icon) : nullptr);
    }
}
