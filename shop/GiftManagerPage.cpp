/*
 * Runs the gift strip and the giving of one gift, driven mostly by bus messages. OpenGiftsGUI()
 * hides the caller and lets the day manager's script ask for the strip, or shows it directly when
 * there is no day manager. GiftsGui lists the cards; the chosen id comes back through message(),
 * which hides the strip and calls give(). From there the path leads to a reaction script, back to
 * the strip, or to CloseGiftGUI(), which returns the player to the screen they came from.
 */
#include "shop/GiftManagerPage.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "life/ManagerCtrl.h"
#include "life/RandomReward_gui.h"
#include "room_ui/TrainMainPage.h"
#include "shop/ShopManager.h"
#include "shop/card_strip.h"
#include "shop/gift_room.h"
#include "shop/grid_page.h"
#include "shop/pack_res.h"
#include "shop/shop_gui.h"

namespace {

// Null when the root, the child or its label component is absent, so callers test one result
// instead of three.
engine::UILabel* label_at(engine::SceneObject* root, const char* path) {
    engine::SceneObject* o = root ? root->find(path) : nullptr;
    return o ? o->get_component<engine::UILabel>() : nullptr;
}

}  // namespace

// ---- the strip ----

void GiftsGui::describe(engine::Fields& f) {
    f.add("m_pack_res", &GiftsGui::m_pack_res);
    f.add("m_root", &GiftsGui::m_root);
    f.add("m_drag_view", &GiftsGui::m_drag_view);
    f.add("m_dia_num", &GiftsGui::m_dia_num);
    f.add("bt_feel", &GiftsGui::bt_feel);
    f.add("m_frame", &GiftsGui::m_frame);
}

void GiftsGui::describe_methods(engine::Methods& m) {
    m.add("click", &GiftsGui::click);
}

// Nothing changes until the wait is over: the type, the activation and the cards all come after
// it. The object is activated before the cards are listed.
engine::Task GiftsGui::open_shop(int startType, float time) {
    co_await engine::wait_seconds(time);
    m_type = startType;
    object().set_active(true);
    show_type(startType);
}

// Lists the type's items minus the filtered ones. The positions are laid out for the full count,
// which is at least as many as the cards shown, so m_pos[k] stays in range.
void GiftsGui::show_type(int type) {
    give_back_cards(m_root.get());
    game_data& data = game_data::_instance();
    const std::vector<int>* ids = data.get_itemList(type);
    const int count = ids ? int(ids->size()) : 0;
    const int used = ShopManager::_instance ? ShopManager::_instance->getUsedItemIndex(type) : 0;
    m_pos = card_strip::lay_out(m_root.get(), m_drag_view.get(), m_frame.get(), view_width(), used, count);
    if (!m_root || !ids) return;
    int k = 0;
    for (const int id : *ids) {
        const auto row = data.get_t_item(id);
        // Skips ids without a row, type 8 items whose type_ex is not 1, and, while m_review is 1,
        // rows with isSexy above 0. k does not advance for a skipped id, so no gap is left: if the
        // second of three ids is skipped, the third takes m_pos[1].
        if (!row || (type == 8 && row->type_ex != 1) || (data.m_review == 1 && row->isSexy > 0)) continue;
        engine::SceneObject* card = take_card(shop_gui::kCardPool, m_pack_res.get(), *m_root,
                                              std::to_string(id), m_pos[std::size_t(k)], engine::Vec3(1.0f));
        if (!card) break;
        if (auto* res = card->get_component<pack_res>()) res->init(id, k);
        ++k;
    }
    play_page_sound(*this);
}

void GiftsGui::click(engine::SceneObject* button) {
    if (button && button->name() == "close")
        if (GiftManagerPage* room = GiftManagerPage::_instance.get()) room->CloseGiftGUI();
}

// Copies what the room screen shows at this moment into the strip's own balance and affection
// widgets. It is a snapshot taken on each enabling; later changes in the room do not reach it.
void GiftsGui::on_enable() {
    if (m_dia_num) m_dia_num->set_text(std::to_string(game_player::_instance().get_dia()));
    const TrainMainPage* room = TrainMainPage::_instance.get();
    if (!room || !bt_feel) return;
    engine::SceneObject* from = room->m_feel.get();
    engine::SceneObject* from_bar = from ? from->find("BG/bg_schedule") : nullptr;
    engine::SceneObject* to_bar = bt_feel->find("BG/bg_schedule");
    const auto* source = from_bar ? from_bar->get_component<engine::UIProgressBar>() : nullptr;
    // The bar is written only if both bars exist, so a missing source leaves the strip's bar at
    // its own value.
    if (auto* bar = to_bar ? to_bar->get_component<engine::UIProgressBar>() : nullptr; bar && source)
        bar->set_value(source->value());
    if (auto* text = label_at(bt_feel.get(), "BG/experience"))
        if (const auto* shown = label_at(from, "BG/experience")) text->set_text(shown->text());
    if (auto* level = label_at(bt_feel.get(), "BG/lever")) level->set_text(room->lever);
}

// ---- the room ----

void GiftManagerPage::describe(engine::Fields& f) {
    f.add("m_GiftsGUI", &GiftManagerPage::m_GiftsGUI);
}

void GiftManagerPage::awake() {
    (void)claim_instance();
}

void GiftManagerPage::start() {
    cmessage_center::join(this);
}

// Pairs with the join in start(): the bus was handed this object's pointer and must drop it before
// the object goes.
void GiftManagerPage::on_destroy() {
    (void)release_instance();
    cmessage_center::leave(this);
}

// The returned object may still be inactive, as the strip appears only when the script posts
// "show_giftui" or the task started by show_strip() runs. It is null when no strip is assigned.
engine::SceneObject* GiftManagerPage::OpenGiftsGUI(engine::SceneObject* callTarget) {
    m_callTarget = callTarget ? callTarget->ref() : engine::Ref<engine::SceneObject>();
    if (callTarget) callTarget->set_active(false);
    if (ManagerCtrl* day = ManagerCtrl::_instance.get())
        day->StartGiftsBehavior();  // its script asks for the strip
    else
        show_strip();
    return m_GiftsGUI ? &m_GiftsGUI->object() : nullptr;
}

void GiftManagerPage::hide_strip() {
    if (m_GiftsGUI) m_GiftsGUI->object().set_active(false);
}

void GiftManagerPage::show_strip() {
    // The task is started on this page rather than on the strip, whose object is still inactive
    // until open_shop() activates it.
    if (m_GiftsGUI) (void)start_task(m_GiftsGUI->open_shop(gift_room::kGiftType, 0));
}

// With a day manager, leaving the gift scene restores the room. Without one, the remembered caller
// is switched on again directly.
void GiftManagerPage::CloseGiftGUI() {
    hide_strip();
    ShopManager::refresh_balances();
    if (ManagerCtrl* day = ManagerCtrl::_instance.get()) {
        day->EndGiftsBehavior();  // brings the room screen back
    } else if (m_callTarget) {
        m_callTarget->set_active(true);
    }
}

// Expects the strip to be hidden already, as message() does before calling. Outcomes that let the
// player choose again therefore have to call show_strip() themselves.
void GiftManagerPage::give(int id) {
    const auto row = game_data::_instance().get_t_item(id);
    if (!row) {
        engine::log_errorf("gift room: item {} has no row; nothing given", id);
        show_strip();
        return;
    }
    // The two strings are bus keys that this page itself listens to: the first opens the recharge
    // list, the second brings back the strip or closes the room.
    switch (gift_room::give(*row, "giftui_show_recharge_gui", "show_giftui")) {
        case gift_room::give_result::given: {
            const auto script = gift_room::reaction_of(*row);
            auto play = std::make_shared<s_message>("play_director");
            play->m_string = {script->file, script->label};
            // The strip stays hidden while the reaction plays. The script's later "show_giftui"
            // finds today's gift given and closes the room.
            cmessage_center::post(std::move(play));
            if (RandomReward_gui* rewards = RandomReward_gui::_instance.get()) rewards->AddSuperReward();
            ShopManager::refresh_balances();
            return;
        }
        case gift_room::give_result::already_today:
            CloseGiftGUI();
            return;
        case gift_room::give_result::not_a_gift:
            show_strip();
            return;
        case gift_room::give_result::short_of_diamonds:
            return;  // the shortage dialog answers with the recharge list or the strip again
    }
}

void GiftManagerPage::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    // One key serves both ends of a visit: before a gift it shows the strip, after one it closes
    // the room.
    if (key == "show_giftui") {
        if (gift_room::given_today())
            CloseGiftGUI();
        else
            show_strip();
    } else if (key == "gift_selected") {
        hide_strip();
        if (m->m_ints.empty()) return;
        give(m->int_at(0));
    } else if (key == "giftui_show_recharge_gui") {
        // The strip's object is passed as the caller, so the recharge list opens over it and
        // ShopManager remembers it as the page to return to.
        if (ShopManager* shop = ShopManager::_instance.get())
            shop->openRechargeGUI(m_GiftsGUI ? &m_GiftsGUI->object() : nullptr);
    }
}
