// The day's pages as the day and the room screen reach them: the itinerary (with the day's food wish),
// the mood page and the errand page; and the backpack and her behaviour as her needs reach them.

#include "app/adapters/adapters.h"
#include "life/BehaviorManager.h"
#include "life/ErrandSystemPage.h"
#include "life/MoodPage.h"
#include "life/day_neighbours.h"
#include "life/strokePage.h"
#include "shop/BackpackManager.h"
#include "shop/shop_neighbours.h"

namespace app::adapters {
namespace {

// One link for both: the day refreshes the page and its wish, the room screen's scripts open its lists.
class itinerary_link final : public day_itinerary, public room_itinerary {
  public:
    static strokePage* page() { return strokePage::_instance.get(); }
    void UpdatePage() override { page()->UpdatePage(); }
    void ShowWishFood(int schedule_time) override { page()->ShowWishFood(schedule_time); }
    void CurrentTime() override { page()->CurrentTime(); }
    void CloseGuo() override { page()->CloseGuo(); }
    void OpenItemPage(int task) override { page()->OpenItemPage(task); }
    void CloseItemPage() override { page()->CloseItemPage(); }
};

itinerary_link* itinerary_link_of_the_room() {
    static itinerary_link link;
    return strokePage::_instance ? &link : nullptr;
}

class backpack_link final : public day_backpack {
  public:
    bool SearchMaxType(int item_type) override {
        return BackpackManager::_instance->SearchMaxType(item_type);
    }
};

class item_user_link final : public shop_item_user {
  public:
    void SetUseItemData(const std::shared_ptr<s_t_item>& item) override {
        BehaviorManager::_instance->SetUseItemData(item);
    }
};

}  // namespace

day_backpack* backpack_for_the_day() {
    static backpack_link link;
    return BackpackManager::_instance ? &link : nullptr;
}

shop_item_user* item_user_of_the_room() {
    static item_user_link link;
    return BehaviorManager::_instance ? &link : nullptr;
}

day_itinerary* itinerary_for_the_day() {
    return itinerary_link_of_the_room();
}

room_itinerary* itinerary_of_the_room() {
    return itinerary_link_of_the_room();
}

engine::SceneObject* open_itinerary(strokePage& page, engine::SceneObject* caller) {
    return page.ShowErrandPage(caller);
}

engine::SceneObject* open_mood(MoodPage& page, engine::SceneObject* caller) {
    return page.OpenCalendarPage(caller);
}

engine::SceneObject* open_errands(ErrandSystemPage& page, engine::SceneObject* caller) {
    return page.ShowErrandPage(caller);
}

}  // namespace app::adapters
