/*
 * Answers the day's room-screen interface by forwarding each call to whatever live piece the room
 * has at that moment. The link keeps no state and no pointer of its own: each method looks up its
 * instance or port afresh, so the room can come and go between two calls. Where the piece is
 * absent, a command does nothing and a query gives a fixed answer. The accessor at the end hands
 * the link out only while the room's page exists.
 */
#include "room_ui/room_screen_link.h"

#include "engine/scene/scene_object.h"
#include "life/day_neighbours.h"
#include "room_ui/ReceiveAwardPage.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/main_gui.h"
#include "room_ui/room_neighbours.h"

namespace {

class live_room_screen final : public day_room_screen {
  public:
    // True only when the panel's parents are active too, so a panel switched on under a hidden
    // parent counts as inactive.
    [[nodiscard]] bool main_panel_active() const override {
        const TrainMainPage* page = TrainMainPage::_instance.get();
        return page && page->m_gui && page->m_gui->active_in_hierarchy();
    }
    [[nodiscard]] bool page_open() const override {
        const TrainMainPage* page = TrainMainPage::_instance.get();
        return page && page->m_OpenGui;
    }
    // With no page the answer is true, the opposite of the two queries above, which answer false
    // then.
    [[nodiscard]] bool shown() const override {
        const TrainMainPage* page = TrainMainPage::_instance.get();
        return !page || page->isHideOrShow;
    }
    void show_main_panel() override {
        TrainMainPage* page = TrainMainPage::_instance.get();
        if (page && page->m_gui) page->m_gui->set_active(true);
    }
    void UpdateMoodItem(int mood) override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->UpdateMoodItem(mood);
    }
    void updateShowTime(int schedule_time) override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->updateShowTime(schedule_time);
    }
    void HideHelpGUI() override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->HideHelpGUI();
    }
    // Goes through main_gui's own instance, so it does not depend on TrainMainPage being there.
    void OpenMainVive() override {
        if (main_gui* view = main_gui::_instance.get()) view->OpenMainVive();
    }
    // False covers both cases: no album plugged in, and an album that did not show the picture.
    bool ShowAlbumMessage(const s_t_value& picture) override {
        room_album* album = room_neighbours::album.get();
        return album && album->ShowAlbumMessage(picture);
    }
    void OpenTaobaoPage() override {
        // Nobody asked for it: without a promo page in the room nothing opens, and no "not open yet".
        if (room_pages::has(room_page::promo)) (void)room_pages::open(room_page::promo, nullptr);
    }
    void UpdateDia() override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->UpdateDia();
    }
    void UpdateDia(bool isEffect) override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->UpdateDia(isEffect);
    }
    // Only positive amounts become rows, diamonds first: (50, 0) gives one diamond row, (50, 3)
    // gives two rows, and (0, 0) or negative amounts leave the list empty, so no receipt appears.
    void ShowReceipt(int dia, int fell) override {
        ReceiveAwardPage* receipt = ReceiveAwardPage::_instance.get();
        if (!receipt) return;
        ReceiveAwardPage::rewards paid;
        if (dia > 0) paid.emplace_back(ReceiveAwardPage::kDiamonds, dia);
        if (fell > 0) paid.emplace_back(ReceiveAwardPage::kAffection, fell);
        if (!paid.empty()) receipt->ShowReceipt(paid);
    }
    // A missing page answers false, the same as a page that refused.
    bool InstantiateOfflineReward(int dia, int fell) override {
        TrainMainPage* page = TrainMainPage::_instance.get();
        return page && page->InstantiateOfflineReward(dia, fell);
    }
    void RequestOfflineRewardAds(int dia, int fell) override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->RequestOfflineRewardAds(dia, fell);
    }
    void RequestCollectAds() override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->RequestCollectAds();
    }
    void HightFeelGUI(int depth) override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->HightFeelGUI(depth);
    }
    void LowerFeelGUI(int depth) override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->LowerFeelGUI(depth);
    }
    void UpdateLevel() override {
        if (TrainMainPage* page = TrainMainPage::_instance.get()) page->UpdateLevel();
    }
};

}  // namespace

// The link is one static object, so callers get the same pointer each time and must not delete it.
// The null test holds for the moment of the call only; a caller that keeps the pointer past the
// page's life still gets the fallback answers above.
day_room_screen* room_screen_of_the_room() {
    static live_room_screen link;
    return TrainMainPage::_instance ? &link : nullptr;
}
